#pragma once

#include "core/settings/BreakRules.h"
#include "platform/controls/PropertyPage.h"

#include <array>
#include <iterator>

class BreakRulesOwner;
class QCheckBox;
class QLineEdit;
class QPushButton;
namespace platform
{
class SpinArrows;
}

// The "Break Rules" page: the natural-break minutes, the full-screen hold and
// the pointer's monitor. It shows and saves the rules of their owner, which
// tells the program to apply them.
class BreakRulesPage final : public platform::PropertyPage
{
    Q_OBJECT

public:
    explicit BreakRulesPage(QWidget* parent = nullptr);

    // The rules shown and saved; set before the page is first opened.
    void SetRulesOwner(BreakRulesOwner* rules) { m_pRules = rules; }
    // Takes the page's values and saves them through their owner.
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

    BreakRulesOwner* m_pRules = nullptr;
    // The page's value of each row of the rules' table, in its order.
    std::array<int, std::size(BreakRules::kFields)> m_values{};
};
