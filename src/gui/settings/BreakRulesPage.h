#pragma once

#include "core/settings/BreakRules.h"
#include "platform/controls/PropertyPage.h"

#include <array>
#include <iterator>

class BreakRulesOwner;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTimeEdit;
class QWidget;
namespace platform
{
class SpinArrows;
}

// The "Break Rules" page: the natural-break minutes, the holds (full screen,
// microphone or camera, do-not-disturb), the working hours, the pointer's
// monitor, the monitors a reminder shows on, the eye breaks and the
// daily budget for closing breaks early. It shows and saves the rules of their owner, which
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
    QComboBox* GetMonitorsBox() const { return m_pMonitors; }
    QCheckBox* GetCallsBox() const { return m_pCalls; }
    QCheckBox* GetDoNotDisturbBox() const { return m_pDoNotDisturb; }
    QCheckBox* GetWorkingHoursBox() const { return m_pWorkingHours; }
    // dayOfWeek 1 (Monday) to 7.
    QCheckBox* GetWorkDayBox(int dayOfWeek) const { return m_pWorkDays.at(dayOfWeek - 1); }
    QTimeEdit* GetWorkFromBox() const { return m_pWorkFrom; }
    QTimeEdit* GetWorkToBox() const { return m_pWorkTo; }
    QCheckBox* GetEyeBreaksBox() const { return m_pEyeBreaks; }
    QLineEdit* GetEyeBreakEveryBox() const { return m_pEyeEvery; }
    QLineEdit* GetEyeBreakSecondsBox() const { return m_pEyeSeconds; }
    QCheckBox* GetSkipBudgetBox() const { return m_pSkipBudget; }
    QLineEdit* GetSkipsADayBox() const { return m_pSkips; }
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
    QComboBox* m_pMonitors = nullptr; // in the order of BreakRules::Monitors
    QCheckBox* m_pCalls = nullptr;
    QCheckBox* m_pDoNotDisturb = nullptr;
    QCheckBox* m_pWorkingHours = nullptr;
    std::array<QCheckBox*, 7> m_pWorkDays{};
    QTimeEdit* m_pWorkFrom = nullptr;
    QTimeEdit* m_pWorkTo = nullptr;
    QWidget* m_pWorkTimes = nullptr; // the days and times, usable while the rule is on
    QCheckBox* m_pEyeBreaks = nullptr;
    QLineEdit* m_pEyeEvery = nullptr;
    QLineEdit* m_pEyeSeconds = nullptr;
    QWidget* m_pEyeTimes = nullptr; // usable while eye breaks are on
    QCheckBox* m_pSkipBudget = nullptr;
    QLineEdit* m_pSkips = nullptr;
    QPushButton* m_pSave = nullptr;

    BreakRulesOwner* m_pRules = nullptr;
    // The page's value of each row of the rules' table, in its order.
    std::array<int, std::size(BreakRules::kFields)> m_values{};
};
