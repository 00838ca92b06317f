#pragma once

#include "platform/controls/PropertyPage.h"

#include <QString>

#include <memory>

namespace Ui
{
class PoemEditorDlg;
}
class CPoemEditListBox;

// The poem editor page: list, choose, preview, add and delete poems.
class KRPoemEditorDlg final : public platform::PropertyPage
{
    Q_OBJECT

public:
    explicit KRPoemEditorDlg(QWidget* parent = nullptr);
    ~KRPoemEditorDlg() override;

    bool OnSetActive() override;
    void OnDeactivated() override;

    // Rebuilds the list from the data folder; filling it is no choice
    // of the user's and writes nothing.
    void RefreshPoemList();
    // Shows the name as the current poem; with save, makes it current and
    // writes the settings file.
    void SetCurrentPoem(const QString& name, bool save);

    void OnInsert();
    void OnPreview();

    CPoemEditListBox* GetList() const;
    const QString& GetCurrentPoem() const { return m_strCurrentPoem; }

protected:
    void CreateControls() override;
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    std::unique_ptr<Ui::PoemEditorDlg> m_ui;
    QString m_strPoemText;
    QString m_strPoemName;
    QString m_strCurrentPoem;
    // The page has stayed active since its list was last built on activation.
    bool m_bListedWhileActive = false;
};

// The one poem editor page while it exists.
extern KRPoemEditorDlg* g_pPoemEditorDlg;
