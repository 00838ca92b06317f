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
        QObject::connect(&cycle, &ReminderCycle::reminderNear, [this] { ++near; });
    }

    ReminderCycle& m_cycle;
    bool open = false;
    QList<QPair<int, int>> alerts;
    int remaining = -1;
    int finished = 0;
    int near = 0;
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
    void rules_data();
    void rules();
};

void TestReminderCycle::defaultCycle_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("lastAlert"); // minutes the window stays; -1 for none yet
    QTest::addColumn<int>("finished");
    QTest::addColumn<int>("near"); // times the window was to be made ready

    QTest::newRow("1") << 1 << 1 << 39 << false << -1 << 0 << 0;
    QTest::newRow("38") << 38 << 38 << 2 << false << -1 << 0 << 0;
    QTest::newRow("39") << 39 << 39 << 1 << false << -1 << 0 << 1;
    QTest::newRow("40") << 40 << 40 << 0 << true << 3 << 0 << 1;
    QTest::newRow("41") << 41 << 41 << 0 << true << 2 << 0 << 1;
    QTest::newRow("42") << 42 << 42 << 0 << true << 1 << 0 << 1;
    QTest::newRow("43") << 43 << 0 << 40 << false << 1 << 1 << 1;
    QTest::newRow("83") << 83 << 40 << 0 << true << 3 << 1 << 2;
}

void TestReminderCycle::defaultCycle()
{
    QFETCH(int, ticks);
    QFETCH(int, count);
    QFETCH(int, remaining);
    QFETCH(bool, open);
    QFETCH(int, lastAlert);
    QFETCH(int, finished);
    QFETCH(int, near);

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
    QCOMPARE(windows.near, near);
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

void TestReminderCycle::rules_data()
{
    // Steps, run in order: "tN" N ticks (each a minute on the clock), "i=M"
    // the user idle M minutes ("i=?" no source can tell), "f=1"/"f=0" a
    // full-screen window or none, "c+M" the clock jumps M minutes (a suspend),
    // "pause=M" ("pause=0" until resumed), "resume", "break", "postpone=M".
    // Interval 10, life 3, natural break 5 minutes and the hold on, unless
    // the steps say "nb=0" or "hold=0" first.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("reminders"); // windows opened in all
    QTest::addColumn<bool>("paused");

    QTest::newRow("idle below the rule counts") << "i=4 t10" << 10 << true << 1 << false;
    QTest::newRow("idle at the rule stops the count") << "t3 i=5 t20" << 3 << false << 0 << false;
    QTest::newRow("back from a natural break: from 0")
        << "t3 i=5 t2 i=0 t1" << 0 << false << 0 << false;
    QTest::newRow("then the full interval again")
        << "t3 i=5 t2 i=0 t1 t10" << 10 << true << 1 << false;
    QTest::newRow("no idle source: the plain cycle") << "i=? t10" << 10 << true << 1 << false;
    QTest::newRow("rule off: idle counts") << "nb=0 i=30 t10" << 10 << true << 1 << false;
    QTest::newRow("open reminder ends at its time though idle")
        << "t10 i=30 t3" << 0 << false << 1 << false;
    QTest::newRow("a suspend is a natural break") << "t6 c+30 t1 t1" << 0 << false << 0 << false;
    QTest::newRow("full screen holds the reminder") << "f=1 t15" << 9 << false << 0 << false;
    QTest::newRow("and it comes when full screen ends")
        << "f=1 t15 f=0 t1" << 10 << true << 1 << false;
    QTest::newRow("hold off: full screen or not") << "hold=0 f=1 t10" << 10 << true << 1 << false;
    QTest::newRow("a pause stops the count") << "t4 pause=30 t29" << 4 << false << 0 << true;
    QTest::newRow("and ends at its time") << "t4 pause=30 t30" << 5 << false << 0 << false;
    QTest::newRow("until resumed") << "t4 pause=0 t100 resume t6" << 10 << true << 1 << false;
    QTest::newRow("a pause takes the reminder away") << "t11 pause=0" << 0 << false << 1 << true;
    QTest::newRow("break now") << "t2 break" << 10 << true << 1 << false;
    QTest::newRow("break now ends a pause") << "pause=0 break" << 10 << true << 1 << false;
    QTest::newRow("remind me in 5") << "t11 postpone=5" << 5 << false << 1 << false;
    QTest::newRow("and it comes back 5 minutes on")
        << "t11 postpone=5 t5" << 10 << true << 2 << false;
}

void TestReminderCycle::rules()
{
    QFETCH(QString, steps);
    QFETCH(int, count);
    QFETCH(bool, open);
    QFETCH(int, reminders);
    QFETCH(bool, paused);

    FakeMinuteTimer timer;
    ReminderCycle cycle(&timer);
    cycle.SetTimesSource([] { return ReminderCycle::Times{10, 3}; });
    ReminderCycle::Rules rules{5, true};
    std::optional<int> idle = 0;
    bool fullScreen = false;
    QDateTime now(QDate(2026, 12, 15), QTime(9, 0));
    cycle.SetIdleSource([&] { return idle; });
    cycle.SetFullScreenSource([&] { return fullScreen; });
    cycle.SetClock([&] { return now; });
    Windows windows(cycle);
    int opened = 0;
    connect(&cycle, &ReminderCycle::poemWindowWanted, this, [&](bool) { ++opened; });

    for (const QString& step : steps.split(QLatin1Char(' ')))
    {
        const QString value = step.section(QLatin1Char('='), 1);
        if (step.startsWith(QLatin1Char('t')))
        {
            for (int i = 0; i < step.mid(1).toInt(); ++i)
            {
                now = now.addSecs(60);
                cycle.SetRules(rules);
                timer.Fire();
            }
        }
        else if (step.startsWith(QLatin1String("i=")))
            idle = value == QLatin1String("?") ? std::nullopt : std::optional<int>(value.toInt());
        else if (step.startsWith(QLatin1String("f=")))
            fullScreen = value == QLatin1String("1");
        else if (step.startsWith(QLatin1String("c+")))
            now = now.addSecs(60 * step.mid(2).toInt());
        else if (step.startsWith(QLatin1String("nb=")))
            rules.naturalBreakMinutes = value.toInt();
        else if (step.startsWith(QLatin1String("hold=")))
            rules.holdForFullScreen = value == QLatin1String("1");
        else if (step.startsWith(QLatin1String("pause=")))
            cycle.Pause(value.toInt());
        else if (step == QLatin1String("resume"))
            cycle.Resume();
        else if (step == QLatin1String("break"))
            cycle.TakeBreakNow();
        else if (step.startsWith(QLatin1String("postpone=")))
            cycle.Postpone(value.toInt());
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }

    QCOMPARE(cycle.Count(), count);
    QCOMPARE(windows.open, open);
    QCOMPARE(opened, reminders);
    QCOMPARE(cycle.IsPaused(), paused);
    QCOMPARE(windows.remaining, cycle.RemainingMinutes()); // the text kept up
}

QTEST_GUILESS_MAIN(TestReminderCycle)
#include "tst_remindercycle.moc"
