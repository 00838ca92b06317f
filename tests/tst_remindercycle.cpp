// The reminder cycle on its own: no display, no widget, a fake minute timer.
#include "core/cycle/MinuteTimer.h"
#include "core/cycle/ReminderCycle.h"

#include <QtTest>

namespace
{
class FakeMinuteTimer final : public MinuteTimer
{
public:
    void Restart(int periodMs) override
    {
        ++restarts;
        period = periodMs;
        running = true;
    }
    void Stop() override { running = false; }
    void Fire(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            emit timeout();
    }

    int restarts = 0;
    int period = 0;
    bool running = false;
};

// Stands in for the windows: a poem window that opens when wanted (unless one
// is open) and reports its end, and the alerts with their mode and number.
struct Windows
{
    explicit Windows(ReminderCycle& cycle) : m_cycle(cycle)
    {
        QObject::connect(&cycle, &ReminderCycle::poemWindowWanted, [this](bool) { open = true; });
        QObject::connect(&cycle, &ReminderCycle::poemWindowEnded,
                         [this]
                         {
                             if (!open)
                                 return;
                             open = false;
                             m_cycle.PoemClosed();
                         });
        QObject::connect(&cycle, &ReminderCycle::alertDue,
                         [this]
                         { alerts << qMakePair(m_cycle.GetAlertMode(), m_cycle.AlertMinutes()); });
        QObject::connect(&cycle, &ReminderCycle::remainingChanged,
                         [this] { remaining = m_cycle.RemainingMinutes(); });
        QObject::connect(&cycle, &ReminderCycle::reminderFinished, [this] { ++finished; });
    }

    ReminderCycle& m_cycle;
    bool open = false;
    QList<QPair<int, int>> alerts;
    int remaining = -1;
    int finished = 0;
};
} // namespace

class TestReminderCycle : public QObject
{
    Q_OBJECT

private slots:
    void defaultCycle_data();
    void defaultCycle();
    void timesAreReadAtEveryUse();
    void previewKeepsTheCount();
    void escapeDuringReminderStartsOver();
    void startupGreetingCountsDown();
};

void TestReminderCycle::defaultCycle_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("lastAlert"); // minutes the window stays; -1 for none yet
    QTest::addColumn<int>("finished");

    QTest::newRow("1") << 1 << 1 << 39 << false << -1 << 0;
    QTest::newRow("39") << 39 << 39 << 1 << false << -1 << 0;
    QTest::newRow("40") << 40 << 40 << 0 << true << 3 << 0;
    QTest::newRow("41") << 41 << 41 << 0 << true << 2 << 0;
    QTest::newRow("42") << 42 << 42 << 0 << true << 1 << 0;
    QTest::newRow("43") << 43 << 0 << 40 << false << 1 << 1;
    QTest::newRow("83") << 83 << 40 << 0 << true << 3 << 1;
}

void TestReminderCycle::defaultCycle()
{
    QFETCH(int, ticks);
    QFETCH(int, count);
    QFETCH(int, remaining);
    QFETCH(bool, open);
    QFETCH(int, lastAlert);
    QFETCH(int, finished);

    FakeMinuteTimer timer;
    ReminderCycle cycle(&timer);
    cycle.SetTimesSource([] { return ReminderCycle::Times{40, 3}; });
    Windows windows(cycle);
    cycle.Restart(true);
    timer.Fire(ticks);

    QCOMPARE(cycle.Count(), count);
    QCOMPARE(windows.remaining, remaining);
    QCOMPARE(windows.open, open);
    QCOMPARE(windows.alerts.isEmpty() ? -1 : windows.alerts.last().second, lastAlert);
    if (!windows.alerts.isEmpty())
        QCOMPARE(windows.alerts.last().first, int(AlertMode_Reminder));
    QCOMPARE(windows.finished, finished);
    // Every tick sets the minute afresh.
    QCOMPARE(timer.restarts, ticks + 1);
    QCOMPARE(timer.period, 60000);
}

void TestReminderCycle::timesAreReadAtEveryUse()
{
    FakeMinuteTimer timer;
    ReminderCycle cycle(&timer);
    ReminderCycle::Times times{50, 3};
    cycle.SetTimesSource([&] { return times; });
    Windows windows(cycle);
    timer.Fire(45);
    times.interval = 60;
    QCOMPARE(cycle.RemainingMinutes(), 15);
    timer.Fire(14);
    QVERIFY(!windows.open);
    timer.Fire();
    QVERIFY(windows.open);
    QCOMPARE(windows.alerts.last().second, 3);
}

void TestReminderCycle::previewKeepsTheCount()
{
    FakeMinuteTimer timer;
    ReminderCycle cycle(&timer);
    Windows windows(cycle);
    timer.Fire(10);
    cycle.Show(true);
    QVERIFY(windows.open);
    QCOMPARE(cycle.GetAlertMode(), int(AlertMode_Preview));
    windows.open = false;
    cycle.PoemClosed();
    QCOMPARE(cycle.Count(), 10);
    QCOMPARE(windows.finished, 0);
}

void TestReminderCycle::escapeDuringReminderStartsOver()
{
    FakeMinuteTimer timer;
    ReminderCycle cycle(&timer);
    Windows windows(cycle);
    timer.Fire(41);
    QVERIFY(windows.open);
    windows.open = false; // Escape: the window dies and says so
    cycle.PoemClosed();
    QCOMPARE(cycle.Count(), 0);
    QCOMPARE(windows.remaining, 40);
    QCOMPARE(windows.finished, 1);
}

void TestReminderCycle::startupGreetingCountsDown()
{
    FakeMinuteTimer timer;
    ReminderCycle cycle(&timer);
    cycle.SetAlertMode(AlertMode_Startup);
    QCOMPARE(cycle.AlertMinutes(), 40);
    timer.Fire(3);
    QCOMPARE(cycle.AlertMinutes(), 37);
    cycle.Stop();
    QVERIFY(!timer.running);
}

QTEST_GUILESS_MAIN(TestReminderCycle)
#include "tst_remindercycle.moc"
