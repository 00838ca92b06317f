#pragma once

#include "platform/controls/PropertyPage.h"

#include <memory>

namespace Ui
{
class AboutDlg;
}

// What the program is for, how to use it, its version and two links. The
// main window's third page (no OK button) and the tray menu's modal dialog.
class CKindrestAboutDlg final : public platform::PropertyPage
{
    Q_OBJECT

public:
    explicit CKindrestAboutDlg(bool bShowOK = false, QWidget* parent = nullptr);
    ~CKindrestAboutDlg() override;

protected:
    void CreateControls() override;
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    std::unique_ptr<Ui::AboutDlg> m_ui;
    QString m_strVersion;
    bool m_bShowOK;
};
