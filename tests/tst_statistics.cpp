// The Statistics page in a real main window (offscreen), over a history
// prepared by the test; message boxes are answered by the test.
#include "DesktopIdle.h"
#include "TestFiles.h"
#include "core/history/HistoryStore.h"
#include "core/history/WeekChart.h"
#include "core/settings/BreakRules.h"
#include "gui/app/KindrestPropSheet.h"
#include "gui/app/ReminderWiring.h"
#include "gui/poemwindow/CPoemDisplayDlg.h"
#include "gui/settings/KRMainSettingDlg.h"
#include "gui/statistics/StatisticsPage.h"
#include "gui/statistics/WeekChartWidget.h"
#include "platform/controls/Dialogs.h"
#include "platform/services/SystemTray.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace
{
// A Wednesday; its week starts on Monday the 14th.
const QDate kToday(2026, 12, 16);
// The Monday that opens kToday's week; rows placed on it or a few days later fall in the week the
// page first shows, and rows placed before it do not.
const QDate kMonday(2026, 12, 14);

// Each row is stamped at ten o'clock on the given day. This is an hour after the 9:00 that Prepare
// opens the store with.
HistoryRow Row(const QDate& day, HistoryKind kind, qint64 seconds)
{
    return {QDateTime(day, QTime(10, 0)), kind, seconds, false, {}};
}

// Rows straight into the data folder's history, as earlier runs left them.
bool Prepare(const std::vector<HistoryRow>& rows)
{
    // Opens the data folder's history as of 9:00 on kToday and appends the rows. It returns false
    // if the store is not Ready or the append fails, so each caller wraps it in QVERIFY before
    // building any window.
    HistoryStore store;
    return store.Open(QDateTime(kToday, QTime(9, 0))) == HistoryStore::OpenStatus::Ready &&
           store.Add(rows);
}

// The height of `colour` in the chart's column x, from the top of its plot
// (below the legend) down.
int ColumnHeight(const QImage& image, int top, int x, const QColor& colour)
{
    // Counts every pixel in column x that matches the colour exactly, from top to the image's
    // bottom. It counts matches, not one unbroken run, so a bar 40 px tall gives 40 and a column
    // without that colour gives 0.
    int height = 0;
    for (int y = top; y < image.height(); ++y)
        if (image.pixel(x, y) == colour.rgb())
            ++height;
    return height;
}
} // namespace

// Each case gets fresh process objects and a recording message-box answerer from init. The sheet
// is built once per case, either by Open or by the case itself, and cleanup destroys it before the
// answerers and process objects go.
class TestStatistics : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void builtWhenFirstOpened();
    void aReminderClosedAtOnceIsShownAtTheNextLook();
    void barsFollowTheHistory();
    void emptyWeekSaysSo();
    void aLookMakesNoFile();
    void weeks_data();
    void weeks();
    void keepHistorySwitch_data();
    void keepHistorySwitch();
    void clearHistory_data();
    void clearHistory();

private:
    // Builds the sheet if the case has not already done so, finds the Statistics page, pins its
    // today and switches to it. It returns nullptr if any step fails.
    StatisticsPage* Open();

    std::unique_ptr<testfiles::ProcessObjects> m_process;
    std::unique_ptr<KindrestPropSheet> m_sheet;
    // Every message box the code asked for during the case, in order; tests count these to tell a
    // question from a failure report.
    QList<platform::MessageBoxRequest> m_boxes;
    // What each message box is answered with; clearHistory sets it before the click that raises
    // the box.
    int m_nAnswer = platform::IdOk;
};

// Both files are removed before the process objects are made. This way no case sees a history or
// rules left by an earlier case or run.
void TestStatistics::init()
{
    QFile::remove(QString::fromStdString(HistoryStore::FilePath()));
    QFile::remove(QString::fromStdString(BreakRules::FilePath()));
    m_process = std::make_unique<testfiles::ProcessObjects>();
    platform::SetSystemTrayAvailableOverride(true);
    m_boxes.clear();
    m_nAnswer = platform::IdOk;
    // The answerer records the request and returns m_nAnswer; the two other answerer slots are
    // passed empty.
    platform::SetDialogAnswerers({[this](const platform::MessageBoxRequest& request)
                                  {
                                      m_boxes << request;
                                      return m_nAnswer;
                                  },
                                  {},
                                  {}});
}

void TestStatistics::cleanup()
{
    // The sheet goes first, and the posted deferred deletes are run before the answerers are
    // cleared. Objects freed through deleteLater are therefore gone while the test's answerer is
    // still in place.
    m_sheet.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::SetDialogAnswerers({});
    m_process.reset();
}

StatisticsPage* TestStatistics::Open()
{
    // Cases that built and set up the sheet themselves reuse it here, so a second Create never
    // happens.
    if (m_sheet == nullptr)
    {
        m_sheet = std::make_unique<KindrestPropSheet>();
        if (!m_sheet->Create())
            return nullptr;
        testfiles::IgnoreDesktopIdle(m_sheet->GetMainSettingPage());
    }
    auto* page = m_sheet->findChild<StatisticsPage*>();
    if (page == nullptr)
        return nullptr;
    // Pinned before the page is shown so the week it reads is kToday's, whatever the real date.
    page->SetToday(kToday);
    m_sheet->resize(640, 480);
    m_sheet->show();
    // Index 4 is the Statistics page in this sheet; switching to it is what builds the page and
    // opens the history, as builtWhenFirstOpened checks.
    if (!m_sheet->SetActivePage(4))
        return nullptr;
    return page;
}

void TestStatistics::builtWhenFirstOpened()
{
    QVERIFY(Prepare({Row(kMonday, HistoryKind::Completed, 180)}));
    m_sheet = std::make_unique<KindrestPropSheet>();
    QVERIFY(m_sheet->Create());
    testfiles::IgnoreDesktopIdle(m_sheet->GetMainSettingPage());
    auto* page = m_sheet->findChild<StatisticsPage*>();
    QVERIFY(page != nullptr);
    // Before the page is first shown it has no chart, and the history store stays closed.
    QVERIFY(!page->IsInitialized());
    QVERIFY(page->GetChart() == nullptr);
    // Nothing of the history is opened until the page is.
    QVERIFY(!m_sheet->GetWiring()->GetHistory().IsStoreOpen());
    QCOMPARE(page->windowTitle(), QStringLiteral("Statistics"));
    QVERIFY(Open() == page);
    QVERIFY(page->IsInitialized());
    QVERIFY(m_sheet->GetWiring()->GetHistory().IsStoreOpen());
}

void TestStatistics::aReminderClosedAtOnceIsShownAtTheNextLook()
{
    StatisticsPage* page = Open();
    QVERIFY(page != nullptr);
    // This case uses the real date instead of kToday, because the reminder below records its row
    // at the current time and the page must show that week.
    page->SetToday(QDate::currentDate());
    page->ShowWeek(QDate::currentDate());
    // Nothing is recorded yet, since init removed the history file.
    QVERIFY(page->GetEmptyText()->isVisible());

    // A reminder from the tray's "Take a Break Now", closed by Escape.
    KRMainSettingDlg* main = m_sheet->GetMainSettingPage();
    main->Cycle().TakeBreakNow();
    QVERIFY(main->GetPoemWindow() != nullptr);
    QTest::keyClick(main->GetPoemWindow(), Qt::Key_Escape);
    // The closed reminder goes through deferred deletion; running those events is what makes
    // GetPoemWindow return null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(main->GetPoemWindow() == nullptr);

    // The reminder's end put the window away; the user opens it again. The
    // page reads the history afresh each time it is shown.
    QVERIFY(!m_sheet->isVisible());
    m_sheet->show();
    // Leaving the page and coming back shows it again, which is when it reads the history.
    QVERIFY(m_sheet->SetActivePage(0));
    QVERIFY(m_sheet->SetActivePage(4));
    QVERIFY(page->GetChart()->isVisible());
    // Only the counts are checked; whatever follows them in the text is not.
    QVERIFY2(page->GetTotalsText()->text().startsWith(
                 "This week: 0 breaks taken, 1 closed early, 0 postponed"),
             qPrintable(page->GetTotalsText()->text()));
}

void TestStatistics::barsFollowTheHistory()
{
    // Monday: 4 reminders, one postponed; Tuesday half of it; natural breaks
    // of 40 and 20 minutes; a preview counts for nothing.
    QVERIFY(Prepare(
        {Row(kMonday, HistoryKind::Completed, 180), Row(kMonday, HistoryKind::Completed, 180),
         Row(kMonday, HistoryKind::ClosedEarly, 10), Row(kMonday, HistoryKind::Postponed, 60),
         Row(kMonday, HistoryKind::NaturalBreak, 2400),
         Row(kMonday.addDays(1), HistoryKind::Completed, 180),
         Row(kMonday.addDays(1), HistoryKind::Postponed, 60),
         Row(kMonday.addDays(1), HistoryKind::NaturalBreak, 1200),
         Row(kMonday.addDays(1), HistoryKind::Preview, 30),
         // The week before is not this week's.
         Row(kMonday.addDays(-1), HistoryKind::Completed, 180)}));
    // Worked numbers: Monday has 2 completed, 1 closed early and 1 postponed, which makes 4;
    // Tuesday has 1 completed and 1 postponed, which makes 2. Natural breaks are 2400 s plus 1200
    // s, or 1 h in all. The preview and the row from the day before Monday are left out.
    StatisticsPage* page = Open();
    QVERIFY(page != nullptr);
    QVERIFY(page->GetChart()->isVisible());
    QVERIFY(!page->GetEmptyText()->isVisible());
    QCOMPARE(page->GetTotalsText()->text(),
             QStringLiteral("This week: 3 breaks taken, 1 closed early, 2 postponed; 1\u00a0h "
                            "away from the computer"));

    WeekChartWidget* chart = page->GetChart();
    QCOMPARE(int(chart->Week().size()), 7);
    QCOMPARE(chart->Week()[0].date, kMonday);
    // Tuesday's two reminders are its completed and postponed rows; its preview adds nothing.
    QCOMPARE(chart->Week()[1].reminders, qint64(2));
    QCOMPARE(chart->Week()[1].postponed, qint64(1));

    // As drawn: each day's stack and natural-break bar, measured in pixels.
    const QImage image = chart->grab().toImage();
    const int plot = chart->PlotHeight();
    QVERIFY(plot > 50);
    // Margins of 8 px on each side leave seven equal slots. A chart 632 px wide gives slot 616/7 =
    // 88 and bars max(3, 29) = 29 px wide.
    const int slot = (chart->width() - 16) / 7;
    const int barWidth = std::max(3, slot / 3);
    // The plot stands above the day names (20 px) and the margin (8 px).
    const int top = chart->height() - 28 - plot;
    const WeekChartWidget::Colours colours = WeekChartWidget::ColoursOf(chart->palette());
    QList<int> stacks;
    QList<int> naturals;
    for (int day = 0; day < 3; ++day)
    {
        // The two bars and their 2 px gap are centred in the slot. With slot 88 and bars 29, (88 −
        // 60) / 2 = 14, so Monday's stack starts at 22. It is sampled at 22 + 14, and the
        // natural-break bar at 22 + 31 + 14.
        const int left = 8 + day * slot + (slot - 2 * barWidth - 2) / 2;
        int stack = 0;
        for (const QColor& colour : {colours.completed, colours.closedEarly, colours.postponed})
            stack += ColumnHeight(image, top, left + barWidth / 2, colour);
        stacks << stack;
        naturals << ColumnHeight(image, top, left + barWidth + 2 + barWidth / 2,
                                 colours.naturalBreak);
        // The completed part as drawn must match what weekchart::Bars computes from the same week
        // and plot height.
        QCOMPARE(ColumnHeight(image, top, left + barWidth / 2, colours.completed),
                 weekchart::Bars(chart->Week(), plot)[std::size_t(day)].completed);
    }
    // The fuller day fills the plot; the other stands at half of it.
    QCOMPARE(stacks[0], plot);
    // Allows either rounding of half an odd plot height: with plot 101, both 50 and 51 pass.
    QVERIFY2(qAbs(stacks[1] * 2 - plot) <= 1, qPrintable(QString::number(stacks[1])));
    QCOMPARE(stacks[2], 0);
    QCOMPARE(naturals[0], plot);
    QVERIFY2(qAbs(naturals[1] * 2 - plot) <= 1, qPrintable(QString::number(naturals[1])));
    QCOMPARE(naturals[2], 0);
}

void TestStatistics::emptyWeekSaysSo()
{
    // Only a preview and another week's break: nothing to draw this week.
    QVERIFY(Prepare({Row(kMonday, HistoryKind::Preview, 30),
                     Row(kMonday.addDays(-7), HistoryKind::Completed, 180)}));
    StatisticsPage* page = Open();
    QVERIFY(page != nullptr);
    // The preview is not drawn and the other row is a week earlier, so the page shows the empty
    // text instead of the chart.
    QVERIFY(!page->GetChart()->isVisible());
    QVERIFY(page->GetEmptyText()->isVisible());
    QCOMPARE(page->GetEmptyText()->text(), QStringLiteral("No breaks were recorded this week."));
    QCOMPARE(page->GetTotalsText()->text(), QString());
    // The week before has its bars.
    page->GetPreviousButton()->click();
    QVERIFY(page->GetChart()->isVisible());
    QVERIFY(page->GetTotalsText()->text().startsWith("That week: 1 break taken"));
}

void TestStatistics::aLookMakesNoFile()
{
    StatisticsPage* page = Open();
    QVERIFY(page != nullptr);
    QVERIFY(page->GetEmptyText()->isVisible());
    QCOMPARE(page->GetEmptyText()->text(), QStringLiteral("No breaks were recorded this week."));
    // The history file is absent before the page is opened; opening it, going back a week and
    // answering Ok to the clear question must all leave it absent.
    page->GetPreviousButton()->click();
    page->GetClearButton()->click();
    // One box, the clear question; a second box would mean a failure was reported.
    QCOMPARE(m_boxes.size(), 1); // the question only, no failure
    QVERIFY(!QFile::exists(QString::fromStdString(HistoryStore::FilePath())));
}

void TestStatistics::weeks_data()
{
    // Each character is one click, applied in order before the checks.
    QTest::addColumn<QString>("clicks"); // p: previous, n: next
    QTest::addColumn<QDate>("monday");
    QTest::addColumn<bool>("nextEnabled");

    QTest::newRow("this week") << "" << kMonday << false;
    QTest::newRow("one back") << "p" << kMonday.addDays(-7) << true;
    QTest::newRow("back and forth") << "ppn" << kMonday.addDays(-7) << true;
    // The second click forward does nothing, because Next is disabled once the current week is
    // shown.
    QTest::newRow("forth goes no further than this week") << "pnn" << kMonday << false;
    // Three clicks back reach kMonday less 21 days.
    QTest::newRow("over a year's end") << "ppp" << QDate(2026, 11, 23) << true;
}

void TestStatistics::weeks()
{
    QFETCH(QString, clicks);
    QFETCH(QDate, monday);
    QFETCH(bool, nextEnabled);

    StatisticsPage* page = Open();
    QVERIFY(page != nullptr);
    for (const QChar click : clicks)
        (click == 'p' ? page->GetPreviousButton() : page->GetNextButton())->click();
    QCOMPARE(page->WeekShown(), monday);
    QCOMPARE(page->GetNextButton()->isEnabled(), nextEnabled);
    // The week's label must contain its Monday in the locale's short date format.
    QVERIFY(page->GetWeekText()->text().contains(QLocale().toString(monday, QLocale::ShortFormat)));
}

void TestStatistics::keepHistorySwitch_data()
{
    QTest::addColumn<bool>("startOn");

    // The row names say what the click does: a switch that starts on is turned off.
    QTest::newRow("turned off") << true;
    QTest::newRow("turned on") << false;
}

void TestStatistics::keepHistorySwitch()
{
    QFETCH(bool, startOn);

    // The rules file is written before the sheet is created, so startup reads KeepHistory from it.
    // NaturalBreak 9 is there to show that the other rules survive the click.
    QVERIFY(testfiles::Write(testfiles::ProgramFile("BreakRules.xml"),
                             QByteArray("<BreakRules><NaturalBreak value=\"9\" /><KeepHistory "
                                        "value=\"") +
                                 (startOn ? "1" : "0") + "\" /></BreakRules>"));
    // The Break Rules page is opened first, so it holds the rules as they were.
    m_sheet = std::make_unique<KindrestPropSheet>();
    QVERIFY(m_sheet->Create());
    testfiles::IgnoreDesktopIdle(m_sheet->GetMainSettingPage());
    // The Break Rules page is opened before Statistics, so it loads the rules as they were before
    // the switch is clicked.
    QVERIFY(m_sheet->SetActivePage(2));
    StatisticsPage* page = Open();
    QVERIFY(page != nullptr);
    HistoryRecorder& history = m_sheet->GetWiring()->GetHistory();
    QCOMPARE(page->GetKeepBox()->isChecked(), startOn);
    QCOMPARE(history.IsEnabled(), startOn);

    // Toggling the box must change recording at once, and it must do so without any message box.
    page->GetKeepBox()->click();
    QVERIFY(m_boxes.isEmpty());
    // Applied now, and in the file for the next start; the other rules kept.
    QCOMPARE(history.IsEnabled(), !startOn);
    BreakRules saved;
    QVERIFY(saved.Load());
    QCOMPARE(saved.keepHistory, !startOn);
    QCOMPARE(saved.naturalBreakMinutes, 9);

    // Its Save leaves the switch as it now is.
    QVERIFY(m_sheet->SetActivePage(2));
    auto* save = m_sheet->findChild<QPushButton*>("buttonSaveRules");
    QVERIFY(save != nullptr);
    save->click();
    QVERIFY(saved.Load());
    QCOMPARE(saved.keepHistory, !startOn);
    QCOMPARE(history.IsEnabled(), !startOn);
}

void TestStatistics::clearHistory_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("cleared");

    QTest::newRow("confirmed") << int(platform::IdOk) << true;
    QTest::newRow("cancelled") << int(platform::IdCancel) << false;
}

void TestStatistics::clearHistory()
{
    QFETCH(int, answer);
    QFETCH(bool, cleared);

    // One row is in this week; the other is 30 days earlier, in an earlier week, so a cancelled
    // clear leaves two distinct days.
    QVERIFY(Prepare({Row(kMonday, HistoryKind::Completed, 180),
                     Row(kMonday.addDays(-30), HistoryKind::Completed, 180)}));
    StatisticsPage* page = Open();
    QVERIFY(page != nullptr);
    QVERIFY(page->GetChart()->isVisible());
    // Set before the click, since the answerer returns this value to the question the click
    // raises.
    m_nAnswer = answer;
    page->GetClearButton()->click();
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes[0].text, QStringLiteral("Clear the whole break history?"));
    QCOMPARE(m_boxes[0].buttons, platform::MessageButtons::OkCancel);
    // This week had a row, so the empty text shows only when the whole history was cleared.
    QCOMPARE(page->GetEmptyText()->isVisible(), cleared);

    std::vector<HistoryDay> days;
    // This range starts long before either row and ends on kToday, so it covers both rows; only
    // the confirmed answer leaves it empty.
    QVERIFY(m_sheet->GetWiring()->GetHistory().ReadDays(QDate(2000, 1, 1), kToday, days));
    QCOMPARE(int(days.size()), cleared ? 0 : 2);
}

// A widget application is needed here, since the tests show real windows.
QTEST_MAIN(TestStatistics)
#include "tst_statistics.moc"
