#pragma once

#include "platform/controls/PropertyPage.h"

#include <QDate>

class BreakRulesOwner;
class HistoryRecorder;
class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class WeekChartWidget;

// The "Statistics" page: one week of the break history as a picture, with
// its totals in a sentence, the previous and next weeks, "Keep a break
// history" and "Clear History...". Built the first time it is opened.
class StatisticsPage final : public platform::PropertyPage
{
    Q_OBJECT

public:
    explicit StatisticsPage(QWidget* parent = nullptr);

    // Where the history and its switch are; set before the page is first opened.
    void SetHistory(HistoryRecorder* history) { m_pHistory = history; }
    void SetRulesOwner(BreakRulesOwner* rules) { m_pRules = rules; }
    // Today, as the page takes it (the tests set their own).
    void SetToday(const QDate& today) { m_today = today; }

    // The week shown, by its Monday.
    QDate WeekShown() const { return m_weekStart; }
    void ShowWeek(const QDate& anyDay);
    void OnPreviousWeek();
    void OnNextWeek();
    void OnKeepHistoryToggled(bool keep);
    void OnClearHistory();

    WeekChartWidget* GetChart() const { return m_pChart; }
    QLabel* GetEmptyText() const { return m_pEmpty; }
    QLabel* GetTotalsText() const { return m_pTotals; }
    QLabel* GetWeekText() const { return m_pWeek; }
    QPushButton* GetPreviousButton() const { return m_pPrevious; }
    QPushButton* GetNextButton() const { return m_pNext; }
    QCheckBox* GetKeepBox() const { return m_pKeep; }
    QPushButton* GetClearButton() const { return m_pClear; }

    bool OnSetActive() override;

protected:
    void CreateControls() override;
    bool OnInitDialog() override;

private:
    QDate Today() const;
    void Refresh();

    QLabel* m_pWeek = nullptr;
    QPushButton* m_pPrevious = nullptr;
    QPushButton* m_pNext = nullptr;
    QStackedWidget* m_pStack = nullptr;
    WeekChartWidget* m_pChart = nullptr;
    QLabel* m_pEmpty = nullptr;
    QLabel* m_pTotals = nullptr;
    QCheckBox* m_pKeep = nullptr;
    QPushButton* m_pClear = nullptr;

    HistoryRecorder* m_pHistory = nullptr;
    BreakRulesOwner* m_pRules = nullptr;
    QDate m_today;
    QDate m_weekStart;
};
