/*
 * The statistics page shows one week of recorded breaks at a time. ShowWeek moves any day to its
 * week's first day, and Refresh reads that week from the history recorder. Refresh then shows
 * either the chart with its totals, or a label for an empty or unreadable week. The week buttons
 * step seven days, and the next button is off once the week reaches today. The check box saves the
 * keep-history rule through the rules owner, and the clear button empties the history after
 * asking. Refresh does nothing until CreateControls has made the chart.
 */
#include "gui/statistics/StatisticsPage.h"

#include "core/history/HistoryRecorder.h"
#include "core/history/WeekChart.h"
#include "core/settings/BreakRulesOwner.h"
#include "gui/statistics/WeekChartWidget.h"
#include "platform/controls/Dialogs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>

StatisticsPage::StatisticsPage(QWidget* parent) : platform::PropertyPage(parent)
{
    setWindowTitle(tr("Statistics"));
}

QDate StatisticsPage::Today() const
{
    // An invalid m_today means the clock's date is used; a valid one fixes what the page counts as
    // today.
    return m_today.isValid() ? m_today : QDate::currentDate();
}

void StatisticsPage::CreateControls()
{
    m_pWeek = new QLabel(this);
    m_pPrevious = new QPushButton(tr("< Previous Week"), this);
    m_pNext = new QPushButton(tr("Next Week >"), this);
    m_pStack = new QStackedWidget(this);
    m_pChart = new WeekChartWidget(m_pStack);
    m_pEmpty = new QLabel(tr("No breaks were recorded this week."), m_pStack);
    m_pTotals = new QLabel(this);
    m_pKeep = new QCheckBox(tr("Keep a break history"), this);
    m_pClear = new QPushButton(tr("Clear History..."), this);

    m_pWeek->setObjectName(QStringLiteral("labelWeek"));
    m_pPrevious->setObjectName(QStringLiteral("buttonPreviousWeek"));
    m_pNext->setObjectName(QStringLiteral("buttonNextWeek"));
    m_pEmpty->setObjectName(QStringLiteral("labelEmptyWeek"));
    m_pEmpty->setAlignment(Qt::AlignCenter);
    m_pTotals->setObjectName(QStringLiteral("labelTotals"));
    m_pTotals->setWordWrap(true);
    m_pKeep->setObjectName(QStringLiteral("checkKeepHistory"));
    m_pClear->setObjectName(QStringLiteral("buttonClearHistory"));
    // None of these may become the dialog's default button, so Enter in the page never presses
    // them.
    for (QPushButton* button : {m_pPrevious, m_pNext, m_pClear})
        button->setAutoDefault(false);
    // The stack holds the chart and the message label; Refresh switches between them by widget,
    // not by index.
    m_pStack->addWidget(m_pChart);
    m_pStack->addWidget(m_pEmpty);

    connect(m_pPrevious, &QPushButton::clicked, this, &StatisticsPage::OnPreviousWeek);
    connect(m_pNext, &QPushButton::clicked, this, &StatisticsPage::OnNextWeek);
    connect(m_pKeep, &QCheckBox::clicked, this, &StatisticsPage::OnKeepHistoryToggled);
    connect(m_pClear, &QPushButton::clicked, this, &StatisticsPage::OnClearHistory);

    auto* week = new QHBoxLayout;
    week->addWidget(m_pPrevious);
    week->addWidget(m_pWeek, 1, Qt::AlignCenter);
    week->addWidget(m_pNext);
    auto* history = new QHBoxLayout;
    history->addWidget(m_pKeep, 1);
    history->addWidget(m_pClear);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(18, 18, 18, 18);
    layout->setVerticalSpacing(10);
    layout->addLayout(week, 0, 0);
    layout->addWidget(m_pStack, 1, 0);
    layout->addWidget(m_pTotals, 2, 0);
    layout->addLayout(history, 3, 0);
    // Only the chart row takes extra height.
    layout->setRowStretch(1, 1);
}

bool StatisticsPage::OnInitDialog()
{
    // With no rules owner the box starts checked.
    m_pKeep->setChecked(m_pRules == nullptr || m_pRules->Rules().keepHistory);
    ShowWeek(Today());
    return platform::PropertyPage::OnInitDialog();
}

bool StatisticsPage::OnSetActive()
{
    // What was recorded since it was last shown.
    if (IsInitialized())
        Refresh();
    return true;
}

void StatisticsPage::ShowWeek(const QDate& anyDay)
{
    // The shown week always runs from m_weekStart to m_weekStart plus six days, whatever day was
    // passed.
    m_weekStart = weekchart::WeekStart(anyDay);
    Refresh();
}

void StatisticsPage::OnPreviousWeek()
{
    ShowWeek(m_weekStart.addDays(-7));
}

void StatisticsPage::OnNextWeek()
{
    ShowWeek(m_weekStart.addDays(7));
}

void StatisticsPage::Refresh()
{
    if (m_pChart == nullptr)
        return;
    const QDate end = m_weekStart.addDays(6);
    const QLocale locale;
    //: The week shown: first and last day
    m_pWeek->setText(tr("%1 to %2")
                         .arg(locale.toString(m_weekStart, QLocale::ShortFormat),
                              locale.toString(end, QLocale::ShortFormat)));
    // Nothing lies ahead of this week.
    m_pNext->setEnabled(end < Today());

    std::vector<HistoryDay> recorded;
    std::string error;
    // With no recorder, nothing is read and the week shows as empty. A failed read shows its error
    // in place of the chart and clears the totals.
    if (m_pHistory != nullptr && !m_pHistory->ReadDays(m_weekStart, end, recorded, &error))
    {
        m_pEmpty->setText(
            tr("The break history cannot be read:\n%1").arg(QString::fromStdString(error)));
        m_pStack->setCurrentWidget(m_pEmpty);
        m_pTotals->clear();
        return;
    }
    const std::vector<HistoryDay> week = EveryDay(m_weekStart, end, recorded);
    // The chart gets the week before the empty test, so it holds the current week even while
    // hidden.
    m_pChart->SetWeek(week);
    if (weekchart::IsEmpty(week))
    {
        m_pEmpty->setText(tr("No breaks were recorded this week."));
        m_pStack->setCurrentWidget(m_pEmpty);
        m_pTotals->clear();
    }
    else
    {
        m_pStack->setCurrentWidget(m_pChart);
        // The totals are told whether the week is still running (its last day is today or later)
        // and whether eye breaks are on. With no rules owner, eye breaks count as off.
        m_pTotals->setText(weekchart::Totals(week, end >= Today(),
                                             m_pRules != nullptr && m_pRules->Rules().eyeBreaks));
    }
}

void StatisticsPage::OnKeepHistoryToggled(bool keep)
{
    if (m_pRules == nullptr)
        return;
    // Only keepHistory changes; the rest of the current rules is saved as it stands.
    BreakRules rules = m_pRules->Rules();
    rules.keepHistory = keep;
    // The owner tells the recorder; a failed write still applies for the run.
    if (!m_pRules->Save(rules))
        platform::MessageBox(this,
                             tr("The break rules could not be saved to \"%1\".\nThey apply until "
                                "Kindrest ends, but will not be there at its next start.")
                                 .arg(QString::fromLocal8Bit(BreakRules::FilePath().c_str())));
}

void StatisticsPage::OnClearHistory()
{
    if (m_pHistory == nullptr)
        return;
    // Anything but OK, including closing the box, leaves the history untouched.
    if (platform::MessageBox(this, tr("Clear the whole break history?"), platform::kDefaultCaption,
                             platform::MessageIcon::Question,
                             platform::MessageButtons::OkCancel) != platform::IdOk)
        return;
    std::string error;
    if (!m_pHistory->Clear(&error))
        platform::MessageBox(
            this,
            tr("The break history could not be cleared:\n%1").arg(QString::fromStdString(error)));
    // Runs after a failed clear as well, so the page shows whatever the history still holds.
    Refresh();
}
