#pragma once

#include "platform/PropertyPage.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
namespace platform
{
class SpinArrows;
}

// The "Break Rules" page: the natural-break minutes, the full-screen hold and
// the pointer's monitor, kept in BreakRules.xml and applied on Save.
class BreakRulesPage final : public platform::PropertyPage
{
    Q_OBJECT

public:
    explicit BreakRulesPage(QWidget* parent = nullptr);

    // Takes the page's values, writes the rules file and applies the rules.
    void OnSave();

    QLineEdit* GetMinutesBox() const { return m_pMinutes; }
    platform::SpinArrows* GetMinutesArrows() const { return m_pArrows; }
    QCheckBox* GetHoldBox() const { return m_pHold; }
    QCheckBox* GetFollowBox() const { return m_pFollow; }
    QPushButton* GetSaveButton() const { return m_pSave; }

protected:
    void CreateControls() override;
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    // Made the first time the page is shown.
    QLineEdit* m_pMinutes = nullptr;
    platform::SpinArrows* m_pArrows = nullptr;
    QCheckBox* m_pHold = nullptr;
    QCheckBox* m_pFollow = nullptr;
    QPushButton* m_pSave = nullptr;

    int m_nNaturalBreak = 5;
    int m_bHold = 1;
    int m_bFollow = 1;
};
