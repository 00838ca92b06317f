// The reminder cycle on its own: no display, no widget, a fake minute timer.
#include "core/cycle/MinuteTimer.h"
#include "core/cycle/ReminderCycle.h"
#include "core/cycle/WorkingHours.h"

#include <QTimeZone>
#include <QtTest>

#include <ctime>

namespace
{
// Counts Restart calls, keeps the last period and a running flag, and emits timeout on demand. A
// test can therefore step whole minutes by calling Fire and read the result at once, with no event
// loop.
class FakeMinuteTimer final : public MinuteTimer
{
public:
    // defaultCycle expects ticks + 1 calls in all. One comes with cycle.Restart(true) and one
    // comes with each fired minute, so the count shows the cycle re-arms the timer on every tick.
    void Restart(int periodMs) override
    {
        ++restarts;
        period = periodMs;
        running = true;
    }
    // Only clears the flag; startupGreetingCountsDown checks it after cycle.Stop().
    void Stop() override { running = false; }
    // Emits timeout the given number of times in a row. Each test reads its results right after
    // the call, so it relies on each emission being handled before Fire returns.
    void Fire(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            emit timeout();
    }

    // Calls to Restart so far, including any made by the cycle itself.
    int restarts = 0;
    // The period passed to the last Restart; defaultCycle expects 60000, one minute.
    int period = 0;
    // True from a Restart until the next Stop.
    bool running = false;
};

// Stands in for the windows: a poem window that opens when wanted (unless one
// is open) and reports its end, and the alerts with their mode and number.
struct Windows
{
    // Every handler reads the cycle's state at the moment its signal arrives. Windows must be
    // built before the steps that should be observed, as defaultCycle does before
    // cycle.Restart(true).
    explicit Windows(ReminderCycle& cycle) : m_cycle(cycle)
    {
        // The bool is ignored: a preview and a reminder both count as an open window.
        QObject::connect(&cycle, &ReminderCycle::poemWindowWanted, [this](bool) { open = true; });
        // Closes only a window that is open. Tests that close the window by hand set open to false
        // first and call PoemClosed themselves, so an end signal arriving afterwards does not
        // report a second close.
        QObject::connect(&cycle, &ReminderCycle::poemWindowEnded,
                         [this]
                         {
                             if (!open)
                                 return;
                             open = false;
                             m_cycle.PoemClosed();
                         });
        // Keeps the alert mode and minutes read back from the cycle at each alertDue. defaultCycle
        // reads the last pair, whose minutes fall 3, 2, 1 while the reminder is on screen.
        QObject::connect(&cycle, &ReminderCycle::alertDue,
                         [this]
                         { alerts << qMakePair(m_cycle.GetAlertMode(), m_cycle.AlertMinutes()); });
        // Mirrors RemainingMinutes whenever the cycle says it changed. rules and holdsAndTimeOff
        // compare it with the live value to prove the signal was sent each time the value moved.
        QObject::connect(&cycle, &ReminderCycle::remainingChanged,
                         [this] { remaining = m_cycle.RemainingMinutes(); });
        // Counts reminders that ran to their end or were closed, as defaultCycle and
        // escapeDuringReminderStartsOver check.
        QObject::connect(&cycle, &ReminderCycle::reminderFinished, [this] { ++finished; });
        // Counts the warnings that the window is about to be wanted; defaultCycle expects one per
        // cycle, at the tick that leaves one minute.
        QObject::connect(&cycle, &ReminderCycle::reminderNear, [this] { ++near; });
    }

    // The cycle whose signals are watched, used to read mode, minutes and remaining time in the
    // handlers.
    ReminderCycle& m_cycle;
    bool open = false;
    QList<QPair<int, int>> alerts;
    // -1 until the first remainingChanged, so a test can tell that no signal arrived.
    int remaining = -1;
    int finished = 0;
    int near = 0;
};

// The three clocks the cycle reads: the wall clock the date setting moves,
// the boot clock that runs on in a suspend and the awake clock that stops.
struct Clocks
{
    // Each lambda captures this, so moving wall, bootMs or awakeMs later is seen at the cycle's
    // next read without attaching again.
    void Attach(ReminderCycle& cycle)
    {
        cycle.SetClock([this] { return wall; });
        cycle.SetBootClock([this] { return bootMs; });
        cycle.SetAwakeClock([this] { return awakeMs; });
    }
    // Moves all three clocks together: ordinary awake time, which leaves the gap between the boot
    // and awake clocks unchanged.
    void Run(int minutes)
    {
        wall = wall.addSecs(60LL * minutes);
        bootMs += 60000LL * minutes;
        awakeMs += 60000LL * minutes;
    }
    // The boot clock gains the minutes and the awake clock does not, so the gap between them
    // grows. For example, s+30 widens it by 1,800,000 ms, and that growth is what the rules rows
    // treat as a suspend.
    void Suspend(int minutes)
    {
        wall = wall.addSecs(60LL * minutes);
        bootMs += 60000LL * minutes;
    }

    // A Tuesday at 09:00, which the expected pause and meeting ends in
    // pauseShowsItsEndByTheWallClock and meetingAndTimeOffTellTheirEnd build on.
    QDateTime wall{QDate(2026, 12, 15), QTime(9, 0)};
    // Not 0, and apart: a machine up for a while that slept before.
    qint64 bootMs = 5000000;
    // The 2,000,000 ms gap already there at the start is older than any rule. Rows such as "idle
    // below the rule counts" still expect a full count, so only growth of the gap during the run
    // may count as a suspend.
    qint64 awakeMs = 3000000;
};
} // namespace

// Each slot builds its own fake timer and cycle, so no state passes from one row or slot to the
// next. Each *_data slot fills the table that its namesake runs once per row.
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
    void pauseShowsItsEndByTheWallClock();
    void whatItTellsTheHistory_data();
    void whatItTellsTheHistory();
    void holdsAndTimeOff_data();
    void holdsAndTimeOff();
    void meetingAndTimeOffTellTheirEnd();
    void workingHours_data();
    void workingHours();
    void workingHoursAcrossClockChanges_data();
    void workingHoursAcrossClockChanges();
};

// Interval 40, life 3. The count rises to 40, when the window opens, and goes on to 42 while it is
// shown. At tick 43 the life is over: the count is back to 0 with 40 remaining. Tick 83 (43 + 40)
// opens the second window.
void TestReminderCycle::defaultCycle_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<bool>("open");
    // The minutes from the last alertDue; they count down 3, 2, 1 while the window stays.
    QTest::addColumn<int>("lastAlert"); // minutes the window stays; -1 for none yet
    QTest::addColumn<int>("finished");
    QTest::addColumn<int>("near"); // times the window was to be made ready

    // One tick leaves 40 - 1 = 39.
    QTest::newRow("1") << 1 << 1 << 39 << false << -1 << 0 << 0;
    QTest::newRow("38") << 38 << 38 << 2 << false << -1 << 0 << 0;
    // At 39 one minute is left, which is when the cycle warns, once.
    QTest::newRow("39") << 39 << 39 << 1 << false << -1 << 0 << 1;
    // At 40 nothing remains: the window opens and the first alert gives its whole life of 3.
    QTest::newRow("40") << 40 << 40 << 0 << true << 3 << 0 << 1;
    QTest::newRow("41") << 41 << 41 << 0 << true << 2 << 0 << 1;
    QTest::newRow("42") << 42 << 42 << 0 << true << 1 << 0 << 1;
    // The third minute on screen ends it. The window is closed through poemWindowEnded and
    // finished is 1, while the last alert stays at 1 since no new one came.
    QTest::newRow("43") << 43 << 0 << 40 << false << 1 << 1 << 1;
    // The second cycle repeats the first: a second warning at tick 82 and a fresh alert of 3 at
    // tick 83.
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
    // A fixed interval of 40 minutes and a life of 3.
    cycle.SetTimesSource([] { return ReminderCycle::Times{40, 3}; });
    // Connected before Restart so that signals sent by Restart itself are recorded.
    Windows windows(cycle);
    cycle.Restart(true);
    timer.Fire(ticks);

    QCOMPARE(cycle.Count(), count);
    QCOMPARE(windows.remaining, remaining);
    QCOMPARE(windows.open, open);
    // -1 stands for no alert yet.
    QCOMPARE(windows.alerts.isEmpty() ? -1 : windows.alerts.last().second, lastAlert);
    // The mode is checked only when an alert came; every alert in this slot is a reminder.
    if (!windows.alerts.isEmpty())
        QCOMPARE(windows.alerts.last().first, int(AlertMode_Reminder));
    QCOMPARE(windows.finished, finished);
    QCOMPARE(windows.near, near);
    // Every tick sets the minute afresh.
    QCOMPARE(timer.restarts, ticks + 1);
    QCOMPARE(timer.period, 60000);
}

// After 45 of 50 minutes the interval is raised to 60 with no tick between. RemainingMinutes must
// give 60 - 45 = 15, so the source is asked at each use. The window then opens on the 15th tick
// after, not earlier.
void TestReminderCycle::timesAreReadAtEveryUse()
{
    FakeMinuteTimer timer;
    ReminderCycle cycle(&timer);
    ReminderCycle::Times times{50, 3};
    // Captures times by reference, so the later assignment to interval is what the source returns.
    cycle.SetTimesSource([&] { return times; });
    Windows windows(cycle);
    // The cycle counts ticks here without Restart having been called.
    timer.Fire(45);
    times.interval = 60;
    QCOMPARE(cycle.RemainingMinutes(), 15);
    timer.Fire(14);
    QVERIFY(!windows.open);
    timer.Fire();
    QVERIFY(windows.open);
    QCOMPARE(windows.alerts.last().second, 3);
}

// A preview shown after 10 counted minutes closes without touching the count and without
// signalling a finished reminder.
void TestReminderCycle::previewKeepsTheCount()
{
    FakeMinuteTimer timer;
    ReminderCycle cycle(&timer);
    Windows windows(cycle);
    timer.Fire(10);
    // Show(true) asks for the window at once, in preview mode.
    cycle.Show(true);
    QVERIFY(windows.open);
    QCOMPARE(cycle.GetAlertMode(), int(AlertMode_Preview));
    // Closes by hand first, as the Windows guard would, and then tells the cycle.
    windows.open = false;
    cycle.PoemClosed();
    QCOMPARE(cycle.Count(), 10);
    QCOMPARE(windows.finished, 0);
}

// After 41 ticks the reminder is on screen. Closing it early puts the count back to 0 and reports
// it finished once, as if its life had run out.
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

// In startup mode AlertMinutes tells the time left to the first reminder: 40 at first, then 37
// after three ticks.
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
    // Steps, run in order: "tN" N ticks (each a minute on every clock), "i=M"
    // the user idle M minutes ("i=?" no source can tell), "f=1"/"f=0" a
    // full-screen window or none, "c+M"/"c-M" the wall clock set M minutes on
    // or back (the date setting), "s+M" a suspend of M minutes (the wall and
    // boot clocks run on, the awake clock stops), "pause=M" ("pause=0" until
    // resumed), "resume", "break", "postpone=M".
    // Interval 10, life 3, natural break 5 minutes and the hold on, unless
    // the steps say "nb=0" or "hold=0" first.
    QTest::addColumn<QString>("steps");
    // Count() at the end of the steps.
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("open");
    // Counted by an extra connection in rules, apart from the Windows flag that closing clears.
    QTest::addColumn<int>("reminders"); // windows opened in all
    QTest::addColumn<bool>("paused");

    // Idle 4 is below the natural break of 5, so ten ticks reach the interval and open the window.
    QTest::newRow("idle below the rule counts") << "i=4 t10" << 10 << true << 1 << false;
    // Idle at the rule holds the count at 3; twenty idle ticks add nothing and open nothing.
    QTest::newRow("idle at the rule stops the count") << "t3 i=5 t20" << 3 << false << 0 << false;
    // When idle drops back to 0, the next tick leaves the count at 0 and does not add that minute.
    QTest::newRow("back from a natural break: from 0")
        << "t3 i=5 t2 i=0 t1" << 0 << false << 0 << false;
    QTest::newRow("then the full interval again")
        << "t3 i=5 t2 i=0 t1 t10" << 10 << true << 1 << false;
    QTest::newRow("no idle source: the plain cycle") << "i=? t10" << 10 << true << 1 << false;
    // With the natural break off, even 30 idle minutes count.
    QTest::newRow("rule off: idle counts") << "nb=0 i=30 t10" << 10 << true << 1 << false;
    // Idle time does not keep an open window: it closes after its 3 minutes, leaving the count at
    // 0.
    QTest::newRow("open reminder ends at its time though idle")
        << "t10 i=30 t3" << 0 << false << 1 << false;
    // A suspend is time away, told by the boot clock running ahead of the
    // awake one; the wall clock is not to be trusted for it.
    QTest::newRow("a suspend is a natural break") << "t6 s+30 t1 t1" << 0 << false << 0 << false;
    // A gap growth of 4 is below the rule, so the tick counts: 6 + 1 = 7.
    QTest::newRow("suspend below the rule counts") << "t6 s+4 t1" << 7 << false << 0 << false;
    // A growth of exactly 5 is a break: the tick after it leaves the count at 6.
    QTest::newRow("suspend at the rule is a break") << "t6 s+5 t1" << 6 << false << 0 << false;
    // The wall clock alone moved, so both ticks count: 6 + 2 = 8.
    QTest::newRow("wall clock set on is no break") << "t6 c+180 t1 t1" << 8 << false << 0 << false;
    QTest::newRow("wall clock set back is no break")
        << "t6 c-180 t1 t1" << 8 << false << 0 << false;
    // The hold stops the count at 9, one short of the interval, for as long as full screen lasts.
    QTest::newRow("full screen holds the reminder") << "f=1 t15" << 9 << false << 0 << false;
    // The first tick without full screen reaches 10 and opens the window.
    QTest::newRow("and it comes when full screen ends")
        << "f=1 t15 f=0 t1" << 10 << true << 1 << false;
    QTest::newRow("hold off: full screen or not") << "hold=0 f=1 t10" << 10 << true << 1 << false;
    // After 29 of the pause's 30 minutes the count stays at 4 and the cycle is still paused.
    QTest::newRow("a pause stops the count") << "t4 pause=30 t29" << 4 << false << 0 << true;
    // The 30th minute ends the pause, and that tick already counts: 4 + 1 = 5.
    QTest::newRow("and ends at its time") << "t4 pause=30 t30" << 5 << false << 0 << false;
    QTest::newRow("a clock set back does not lengthen it")
        << "t4 pause=30 c-180 t30" << 5 << false << 0 << false;
    QTest::newRow("a clock set on does not shorten it")
        << "t4 pause=30 c+180 t29" << 4 << false << 0 << true;
    QTest::newRow("and it ends on time though the clock was set on")
        << "t4 pause=30 c+180 t30" << 5 << false << 0 << false;
    QTest::newRow("a clock set back, still paused before its end")
        << "t4 pause=30 c-180 t29" << 4 << false << 0 << true;
    // With the natural break off, 40 minutes asleep outlast the 30-minute pause. The one tick
    // after it counts, so the pause end follows the boot clock, which ran during the suspend.
    QTest::newRow("a suspend runs the pause out")
        << "nb=0 t4 pause=30 s+40 t1" << 5 << false << 0 << false;
    // 20 asleep plus 9 ticks is 29 boot minutes, one short of the pause.
    QTest::newRow("a suspend shorter than the pause does not")
        << "nb=0 t4 pause=30 s+20 t9" << 4 << false << 0 << true;
    // pause=0 holds through 100 ticks; after resume the count goes on from 4 to 10.
    QTest::newRow("until resumed") << "t4 pause=0 t100 resume t6" << 10 << true << 1 << false;
    // Pausing with the reminder on screen closes it and leaves the count at 0.
    QTest::newRow("a pause takes the reminder away") << "t11 pause=0" << 0 << false << 1 << true;
    // A break taken now opens the window at once and reports the full interval of 10 as the count.
    QTest::newRow("break now") << "t2 break" << 10 << true << 1 << false;
    QTest::newRow("break now ends a pause") << "pause=0 break" << 10 << true << 1 << false;
    // Postponing by 5 closes the window and sets the count to 10 - 5 = 5, so 5 minutes remain.
    QTest::newRow("remind me in 5") << "t11 postpone=5" << 5 << false << 1 << false;
    QTest::newRow("and it comes back 5 minutes on")
        << "t11 postpone=5 t5" << 10 << true << 2 << false;
    // The wall clock set back does not delay the return, since ticks are measured on the other
    // clocks.
    QTest::newRow("5 minutes on though the clock was set back")
        << "t11 postpone=5 c-180 t5" << 10 << true << 2 << false;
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
    // Natural break 5 minutes and the full-screen hold on, as the table's comment says; the steps
    // may change either.
    ReminderCycle::Rules rules{5, true};
    // Idle 0 stands for a user at work; std::nullopt for a source that cannot tell.
    std::optional<int> idle = 0;
    bool fullScreen = false;
    Clocks clocks;
    cycle.SetIdleSource([&] { return idle; });
    cycle.SetFullScreenSource([&] { return fullScreen; });
    clocks.Attach(cycle);
    Windows windows(cycle);
    int opened = 0;
    // Counts every request for the window, including ones Windows closes later.
    connect(&cycle, &ReminderCycle::poemWindowWanted, this, [&](bool) { ++opened; });

    for (const QString& step : steps.split(QLatin1Char(' ')))
    {
        // The text after the first '='; empty for steps without one.
        const QString value = step.section(QLatin1Char('='), 1);
        // The first test matches only tN, since no other step begins with 't'.
        if (step.startsWith(QLatin1Char('t')))
        {
            for (int i = 0; i < step.mid(1).toInt(); ++i)
            {
                // The clocks move before the tick, so the cycle reads the new minute when it
                // handles the timeout.
                clocks.Run(1);
                // Re-applied each minute, so an nb= or hold= step takes effect at the next tick.
                cycle.SetRules(rules);
                timer.Fire();
            }
        }
        else if (step.startsWith(QLatin1String("i=")))
            idle = value == QLatin1String("?") ? std::nullopt : std::optional<int>(value.toInt());
        else if (step.startsWith(QLatin1String("f=")))
            fullScreen = value == QLatin1String("1");
        else if (step.startsWith(QLatin1Char('c')))
            clocks.wall = clocks.wall.addSecs(60LL * step.mid(1).toInt());
        else if (step.startsWith(QLatin1String("s+")))
            clocks.Suspend(step.mid(2).toInt());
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

    // Count, window, openings, pause state and remaining text are checked after the last step.
    QCOMPARE(cycle.Count(), count);
    QCOMPARE(windows.open, open);
    QCOMPARE(opened, reminders);
    QCOMPARE(cycle.IsPaused(), paused);
    QCOMPARE(windows.remaining, cycle.RemainingMinutes()); // the text kept up
}

// A pause of 30 at 09:00 reports 09:30. After the wall clock moves back three hours and a minute
// passes, it is still paused and still reports 09:30. An open-ended pause reports an invalid time.
void TestReminderCycle::pauseShowsItsEndByTheWallClock()
{
    FakeMinuteTimer timer;
    ReminderCycle cycle(&timer);
    Clocks clocks;
    clocks.Attach(cycle);
    cycle.Pause(30);
    const QDateTime until(QDate(2026, 12, 15), QTime(9, 30));
    QCOMPARE(cycle.PausedUntil(), until);
    // The end the user was told stays what it was when the clock is set back.
    clocks.wall = clocks.wall.addSecs(-3 * 3600);
    // The tick lets the cycle read the moved clock before the second check.
    clocks.Run(1);
    timer.Fire();
    QVERIFY(cycle.IsPaused());
    QCOMPARE(cycle.PausedUntil(), until);

    cycle.Pause(0);
    QVERIFY(!cycle.PausedUntil().isValid());
}

// Interval 10, life 3, natural break 5 and no full-screen hold. minuteCounted is not sent while
// the window is shown: "t13" tells min:10, not 13. In "postponed" the count restarts at 5, so 5
// more minutes plus a life of 3 fill the 8 ticks.
void TestReminderCycle::whatItTellsTheHistory_data()
{
    // Interval 10, life 3, natural break 5. Steps: "tN" ticks, "esc" the
    // window closed, "preview", "postpone=M", "pause=0", "i=M" idle minutes,
    // "break" (take a break now). What it tells: "end:<how>", "min:N" minutes
    // counted in a row, "nb+A" a natural break seen A minutes after it began,
    // "nb-A" the user back A minutes ago.
    QTest::addColumn<QString>("steps");
    // The signals heard, in order; runs of minuteCounted fold into one min:N.
    QTest::addColumn<QString>("told");

    QTest::newRow("left to run") << "t13"
                                 << "min:10 end:LifeTimeOver";
    QTest::newRow("closed at once") << "t11 esc"
                                    << "min:10 end:ClosedEarly";
    QTest::newRow("postponed, then left to run") << "t11 postpone=5 t8"
                                                 << "min:10 end:Postponed min:5 end:LifeTimeOver";
    // The preview's close is its own end, and the two minutes before it are flushed first.
    QTest::newRow("a preview") << "t2 preview esc"
                               << "min:2 end:Preview";
    QTest::newRow("a pause takes it away") << "t11 pause=0"
                                           << "min:10 end:ClosedEarly";
    // After an early close the next reminder can still run its life out.
    QTest::newRow("closed early does not stick")
        << "t11 esc t13"
        << "min:10 end:ClosedEarly min:10 end:LifeTimeOver";
    // Three minutes count. The next tick at idle 5 tells a break begun 5 minutes ago, and the two
    // ticks at idle 7 add nothing. The tick at idle 1 tells the user back one minute ago.
    QTest::newRow("a natural break") << "t3 i=5 t1 i=7 t2 i=1 t1"
                                     << "min:3 nb+5 nb-1";
    // Idle 6 on the first tick starts a natural break at once. Taking a break ends it with 0, and
    // the window it opens runs its 3 minutes out with no minutes counted.
    QTest::newRow("a break taken now ends a natural one") << "i=6 t1 break t3"
                                                          << "nb+6 nb-0 end:LifeTimeOver";
}

void TestReminderCycle::whatItTellsTheHistory()
{
    QFETCH(QString, steps);
    QFETCH(QString, told);

    FakeMinuteTimer timer;
    ReminderCycle cycle(&timer);
    cycle.SetTimesSource([] { return ReminderCycle::Times{10, 3}; });
    // Natural break 5; the full-screen hold is off.
    cycle.SetRules({5, false});
    std::optional<int> idle = 0;
    cycle.SetIdleSource([&] { return idle; });
    Windows windows(cycle);
    QStringList heard;
    int minutes = 0;
    // Writes the minutes counted since the last flush as one min:N and then clears them, so events
    // that are not minutes split the runs.
    const auto flushMinutes = [&]
    {
        if (minutes > 0)
            heard << QStringLiteral("min:%1").arg(minutes);
        minutes = 0;
    };
    connect(&cycle, &ReminderCycle::minuteCounted, this, [&] { ++minutes; });
    connect(&cycle, &ReminderCycle::reminderEnded, this,
            [&](ReminderCycle::ReminderEnd how)
            {
                flushMinutes();
                // The end is written as the enumerator's name, as QMetaEnum gives it.
                heard << QStringLiteral("end:") +
                             QMetaEnum::fromType<ReminderCycle::ReminderEnd>().valueToKey(int(how));
            });
    connect(&cycle, &ReminderCycle::naturalBreakStarted, this,
            [&](int ago)
            {
                // Minutes counted before the break are written ahead of it.
                flushMinutes();
                heard << QStringLiteral("nb+%1").arg(ago);
            });
    connect(&cycle, &ReminderCycle::naturalBreakEnded, this,
            [&](int ago) { heard << QStringLiteral("nb-%1").arg(ago); });

    for (const QString& step : steps.split(QLatin1Char(' ')))
    {
        const QString value = step.section(QLatin1Char('='), 1);
        if (step.startsWith(QLatin1Char('t')))
            for (int i = 0; i < step.mid(1).toInt(); ++i)
                timer.Fire();
        else if (step == QLatin1String("esc"))
        {
            // esc needs an open window; the step closes it by hand as the guard in Windows would.
            QVERIFY(windows.open);
            windows.open = false;
            cycle.PoemClosed();
        }
        else if (step == QLatin1String("preview"))
            cycle.Show(true);
        else if (step.startsWith(QLatin1String("postpone=")))
            cycle.Postpone(value.toInt());
        else if (step.startsWith(QLatin1String("pause=")))
            cycle.Pause(value.toInt());
        else if (step.startsWith(QLatin1String("i=")))
            idle = value.toInt();
        else if (step == QLatin1String("break"))
            cycle.TakeBreakNow();
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
    // Minutes after the last other signal are written too.
    flushMinutes();
    QCOMPARE(heard.join(QLatin1Char(' ')), told);
}

namespace
{
// The enumerator's name of a hold reason, as QMetaEnum gives it; used in the hold log and for the
// final reason.
QString ReasonName(ReminderCycle::HoldReason reason)
{
    return QString::fromLatin1(
        QMetaEnum::fromType<ReminderCycle::HoldReason>().valueToKey(static_cast<int>(reason)));
}
} // namespace

// Interval 10 and life 3, with the full-screen, call and do-not-disturb holds on. Working hours
// stay off until a wh step.
void TestReminderCycle::holdsAndTimeOff_data()
{
    // Steps, run in order: "tN" N ticks (a minute on every clock), "mic=1",
    // "cam=1", "dnd=1", "f=1" (and "=0") a source that holds or not,
    // "calls=0"/"dndrule=0" a rule off, "meet=M" a meeting of M minutes
    // ("meet=0" until ended), "endmeet", "pause=M", "resume",
    // "wh=DAYS,FROM,TO" working hours on (days as bits from Monday, minutes
    // after midnight), "at=ISO" the wall clock set to that time.
    // Interval 10, life 3; the wall clock starts on Tuesday 2026-12-15 09:00.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("reminders"); // windows opened in all
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("log");  // holds started (+) and ended (-)
    QTest::addColumn<int>("micAsked"); // times the microphone source was asked

    // The count stops at 9. The microphone is asked only once the reminder is due, on each of the
    // ticks 10 to 15, which gives 6.
    QTest::newRow("the microphone holds a due reminder")
        << "mic=1 t15" << 9 << false << 0 << "Microphone"
        << "+Microphone" << 6;
    // The seventh ask finds it free, and the window opens in the same tick.
    QTest::newRow("which comes at the first tick after it")
        << "mic=1 t15 mic=0 t1" << 10 << true << 1 << "None"
        << "+Microphone -Microphone" << 7;
    // Eight ticks never reach the interval, so the microphone is not asked and nothing is held.
    QTest::newRow("in use before the reminder is due: not asked, the count goes on")
        << "mic=1 t8" << 8 << false << 0 << "None"
        << "" << 0;
    // The microphone is asked, and found free, on each of the ticks 10 to 13 while the camera
    // holds: 4.
    QTest::newRow("a camera likewise") << "cam=1 t12 cam=0 t1" << 10 << true << 1 << "None"
                                       << "+Camera -Camera" << 4;
    // While do-not-disturb holds, the microphone is never asked.
    QTest::newRow("do-not-disturb holds") << "dnd=1 t12" << 9 << false << 0 << "DoNotDisturb"
                                          << "+DoNotDisturb" << 0;
    // With the call rule off, neither device is asked, and the reminder comes at 10.
    QTest::newRow("calls rule off: microphone and camera do not hold")
        << "calls=0 mic=1 cam=1 t10" << 10 << true << 1 << "None"
        << "" << 0;
    // One ask at tick 10 finds the microphone free.
    QTest::newRow("do-not-disturb rule off") << "dndrule=0 dnd=1 t10" << 10 << true << 1 << "None"
                                             << "" << 1;
    // Do-not-disturb is told first. Only when it ends is the microphone asked, once, and it takes
    // over the hold.
    QTest::newRow("overlapping: the first reason tells, the next takes over")
        << "mic=1 dnd=1 t12 dnd=0 t1" << 9 << false << 0 << "Microphone"
        << "+DoNotDisturb -DoNotDisturb +Microphone" << 1;
    // Full screen holds first, so do-not-disturb is never logged. With both gone, the microphone
    // is asked twice: once holding, once free.
    QTest::newRow("overlapping: the reminder comes when the last ends")
        << "mic=1 dnd=1 f=1 t12 f=0 dnd=0 t1 mic=0 t1" << 10 << true << 1 << "None"
        << "+FullScreen -FullScreen +Microphone -Microphone" << 2;
    // Three asks before the pause and one after resume. The hold ends when the pause starts, and
    // no ask comes while paused.
    QTest::newRow("a hold ending while paused: the reminder comes after resume")
        << "mic=1 t12 pause=0 mic=0 t5 resume t1" << 10 << true << 1 << "None"
        << "+Microphone -Microphone" << 4;
    // The 10-minute pause ends at the tenth tick, the fourth ask finds the microphone still in
    // use, and it holds again.
    QTest::newRow("a hold still there when a pause ends holds again")
        << "mic=1 t12 pause=10 t10" << 9 << false << 0 << "Microphone"
        << "+Microphone -Microphone +Microphone" << 4;
    // Unlike the devices, a meeting starts its hold at once, but the count still goes on below the
    // interval.
    QTest::newRow("a meeting lets the count go on") << "meet=0 t5" << 5 << false << 0 << "Meeting"
                                                    << "+Meeting" << 0;
    QTest::newRow("a meeting holds a due reminder") << "meet=0 t15" << 9 << false << 0 << "Meeting"
                                                    << "+Meeting" << 0;
    // Ending the meeting ends the hold, but the reminder waits for a tick.
    QTest::newRow("ended by hand: no reminder in that minute")
        << "meet=0 t15 endmeet" << 9 << false << 0 << "None"
        << "+Meeting -Meeting" << 0;
    QTest::newRow("the reminder at the next tick")
        << "meet=0 t15 endmeet t1" << 10 << true << 1 << "None"
        << "+Meeting -Meeting" << 1;
    QTest::newRow("a timed meeting holds to its last minute")
        << "meet=30 t29" << 9 << false << 0 << "Meeting"
        << "+Meeting" << 0;
    // The tick that ends a 30-minute meeting also brings the reminder.
    QTest::newRow("and the reminder comes at the tick it ends")
        << "meet=30 t30" << 10 << true << 1 << "None"
        << "+Meeting -Meeting" << 1;
    // A second meeting logs no second start, and its 30 minutes replace the first one's 5.
    QTest::newRow("a second meeting while in one is the same hold")
        << "meet=5 meet=30 t29" << 9 << false << 0 << "Meeting"
        << "+Meeting" << 0;
    QTest::newRow("the microphone after the meeting")
        << "meet=0 mic=1 t12 endmeet t1" << 9 << false << 0 << "Microphone"
        << "+Meeting -Meeting +Microphone" << 1;
    // Working hours 09:00 to 18:00, Monday to Friday, unless the row says.
    QTest::newRow("the count stands still after working time")
        << "wh=31,540,1080 at=2026-12-15T17:50 t20" << 9 << false << 0 << "OutsideWorkingHours"
        << "+OutsideWorkingHours" << 0;
    // The next morning the tick at 08:59 is still off. The count drops from 9, and the ticks at
    // 09:00 and 09:01 bring it to 2.
    QTest::newRow("and starts from 0 the next morning")
        << "wh=31,540,1080 at=2026-12-15T17:50 t20 at=2026-12-16T08:58 t1 t1 t1" << 2 << false << 0
        << "None"
        << "+OutsideWorkingHours -OutsideWorkingHours" << 0;
    // The reminder is due at 17:50, and the microphone holds through 17:59, asked 10 times. At
    // 18:00 time off replaces that hold.
    QTest::newRow("a hold ends when time off starts")
        << "wh=31,540,1080 mic=1 at=2026-12-15T17:40 t20" << 9 << false << 0
        << "OutsideWorkingHours"
        << "+Microphone -Microphone +OutsideWorkingHours" << 10;
    // The window opens at 17:59. Time off starts at 18:00 without closing it, and the count goes
    // on to 12, as in defaultCycle.
    QTest::newRow("a reminder on screen runs its life into time off")
        << "wh=31,540,1080 at=2026-12-15T17:49 t12" << 12 << true << 1 << "OutsideWorkingHours"
        << "+OutsideWorkingHours" << 1;
    // The life ends at 18:02, and afterwards the count stays at 0 while time off lasts.
    QTest::newRow("and then the count stands at 0")
        << "wh=31,540,1080 at=2026-12-15T17:49 t20" << 0 << false << 1 << "OutsideWorkingHours"
        << "+OutsideWorkingHours" << 1;
    QTest::newRow("Friday evening to Monday morning")
        << "wh=31,540,1080 at=2026-12-18T17:58 t2 at=2026-12-19T10:00 t5 at=2026-12-21T08:59 t1"
        << 1 << false << 0 << "None"
        << "+OutsideWorkingHours -OutsideWorkingHours" << 0;
    QTest::newRow("Saturday is off")
        << "wh=31,540,1080 at=2026-12-18T17:58 t2 at=2026-12-19T10:00 t5" << 1 << false << 0
        << "OutsideWorkingHours"
        << "+OutsideWorkingHours" << 0;
    // 1320 and 360 minutes are 22:00 and 06:00. Six ticks from 23:57 cross midnight inside the
    // shift.
    QTest::newRow("a night shift counts across midnight")
        << "wh=31,1320,360 at=2026-12-15T23:57 t6" << 6 << false << 0 << "None"
        << "" << 0;
    // The ticks at 05:58 and 05:59 count; 06:00 ends the shift.
    QTest::newRow("and ends in the morning")
        << "wh=31,1320,360 at=2026-12-16T05:57 t6" << 2 << false << 0 << "OutsideWorkingHours"
        << "+OutsideWorkingHours" << 0;
    // Days 16 is Friday alone, counting bits from Monday. Saturday 01:00 is still inside the shift
    // that began Friday at 22:00.
    QTest::newRow("Friday's night shift runs into Saturday")
        << "wh=16,1320,360 at=2026-12-19T01:00 t3" << 3 << false << 0 << "None"
        << "" << 0;
    // The five evening minutes are lost. After resume at 10:00 the count is only the one tick
    // since.
    QTest::newRow("paused over the night: from 0 in the morning")
        << "wh=31,540,1080 at=2026-12-15T17:50 t5 pause=0 at=2026-12-16T08:00 t1 "
           "at=2026-12-16T10:00 resume t1"
        << 1 << false << 0 << "None"
        << "+OutsideWorkingHours -OutsideWorkingHours" << 0;
}

void TestReminderCycle::holdsAndTimeOff()
{
    QFETCH(QString, steps);
    QFETCH(int, count);
    QFETCH(bool, open);
    QFETCH(int, reminders);
    QFETCH(QString, reason);
    QFETCH(QString, log);
    QFETCH(int, micAsked);

    using Hold = ReminderCycle::HoldReason;
    FakeMinuteTimer timer;
    ReminderCycle cycle(&timer);
    cycle.SetTimesSource([] { return ReminderCycle::Times{10, 3}; });
    // Default rules with the three holds on; working hours change only through a wh step.
    ReminderCycle::Rules rules;
    rules.holdForFullScreen = rules.holdForCalls = rules.holdForDoNotDisturb = true;
    // std::map's operator[] gives false for a reason never set.
    std::map<Hold, bool> there;
    int asked = 0;
    // Each source captures its own reason. asked grows only for the microphone, so the table can
    // check when the cycle polls it.
    for (Hold hold : {Hold::FullScreen, Hold::DoNotDisturb, Hold::Microphone, Hold::Camera})
        cycle.SetHoldSource(hold,
                            [&there, &asked, hold]
                            {
                                asked += hold == Hold::Microphone;
                                return there[hold];
                            });
    Clocks clocks;
    clocks.Attach(cycle);
    Windows windows(cycle);
    int opened = 0;
    connect(&cycle, &ReminderCycle::poemWindowWanted, this, [&](bool) { ++opened; });
    QStringList holds;
    connect(&cycle, &ReminderCycle::holdStarted, this,
            [&](Hold started) { holds << QLatin1Char('+') + ReasonName(started); });
    connect(&cycle, &ReminderCycle::holdEnded, this,
            [&](Hold ended) { holds << QLatin1Char('-') + ReasonName(ended); });
    // The step names that switch a hold source on (=1) or off (=0).
    const std::map<QString, Hold> sources = {{"mic", Hold::Microphone},
                                             {"cam", Hold::Camera},
                                             {"dnd", Hold::DoNotDisturb},
                                             {"f", Hold::FullScreen}};

    for (const QString& step : steps.split(QLatin1Char(' ')))
    {
        // The part before the first '='. For steps such as tN, endmeet or resume this is the whole
        // step.
        const QString name = step.section(QLatin1Char('='), 0, 0);
        const QString value = step.section(QLatin1Char('='), 1);
        if (step.startsWith(QLatin1Char('t')))
        {
            for (int i = 0; i < step.mid(1).toInt(); ++i)
            {
                clocks.Run(1);
                // Rules are re-applied every minute, so a wh=, calls= or dndrule= step takes
                // effect at the next tick.
                cycle.SetRules(rules);
                timer.Fire();
            }
        }
        else if (sources.count(name) != 0)
            there[sources.at(name)] = value == QLatin1String("1");
        else if (name == QLatin1String("calls"))
            rules.holdForCalls = value == QLatin1String("1");
        else if (name == QLatin1String("dndrule"))
            rules.holdForDoNotDisturb = value == QLatin1String("1");
        else if (name == QLatin1String("meet"))
            cycle.StartMeeting(value.toInt());
        else if (step == QLatin1String("endmeet"))
            cycle.EndMeeting();
        else if (name == QLatin1String("pause"))
            cycle.Pause(value.toInt());
        else if (step == QLatin1String("resume"))
            cycle.Resume();
        else if (name == QLatin1String("wh"))
        {
            const QStringList parts = value.split(QLatin1Char(','));
            QCOMPARE(parts.size(), 3);
            // Fills on, days, from and to in that order; the three parts must be present.
            rules.workingHours = {true, parts[0].toInt(), parts[1].toInt(), parts[2].toInt()};
        }
        else if (name == QLatin1String("at"))
        {
            // Only the wall clock jumps, so hours skipped this way are neither a suspend nor idle
            // time. An ISO time with no offset is read as local time.
            clocks.wall = QDateTime::fromString(value, Qt::ISODate);
            QVERIFY(clocks.wall.isValid());
        }
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }

    // Besides the count and windows, the current reason, the full log of hold changes and the
    // number of microphone asks are checked.
    QCOMPARE(cycle.Count(), count);
    QCOMPARE(windows.open, open);
    QCOMPARE(opened, reminders);
    QCOMPARE(ReasonName(cycle.GetHoldReason()), reason);
    QCOMPARE(holds.join(QLatin1Char(' ')), log);
    QCOMPARE(asked, micAsked);
    QCOMPARE(windows.remaining, cycle.RemainingMinutes()); // the text kept up
}

// A 60-minute meeting from 09:00 tells 10:00; an open-ended one tells an invalid time. With
// working hours on and their other fields default-constructed, Friday 18:30 is time off until
// Monday 09:00.
void TestReminderCycle::meetingAndTimeOffTellTheirEnd()
{
    FakeMinuteTimer timer;
    ReminderCycle cycle(&timer);
    Clocks clocks; // Tuesday 09:00
    clocks.Attach(cycle);
    cycle.StartMeeting(60);
    QCOMPARE(cycle.MeetingUntil(), QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
    cycle.StartMeeting(0);
    QVERIFY(cycle.IsInMeeting());
    QVERIFY(!cycle.MeetingUntil().isValid());
    cycle.EndMeeting();
    QVERIFY(!cycle.IsInMeeting());

    ReminderCycle::Rules rules;
    rules.workingHours.on = true;
    clocks.wall = QDateTime(QDate(2026, 12, 18), QTime(18, 30)); // a Friday evening
    // The rules alone change the state; no tick is fired.
    cycle.SetRules(rules);                                       // applies at once, without a tick
    QVERIFY(cycle.IsTimeOff());
    QCOMPARE(cycle.TimeOffUntil(), QDateTime(QDate(2026, 12, 21), QTime(9, 0)));
    rules.workingHours.on = false;
    cycle.SetRules(rules);
    QVERIFY(!cycle.IsTimeOff());
    QVERIFY(!cycle.TimeOffUntil().isValid());
}

// Each row checks Contains at one moment and the next start of working time after it.
void TestReminderCycle::workingHours_data()
{
    QTest::addColumn<int>("days"); // bits from Monday
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("at"); // 2026-12-14 is a Monday
    QTest::addColumn<bool>("inside");
    QTest::addColumn<QString>("nextStart"); // empty: none

    // The rows treat this set as Monday to Friday: Saturday and Sunday are off.
    const int weekdays = WorkingHours::kWeekdays;
    QTest::newRow("at the start") << weekdays << "09:00"
                                  << "18:00"
                                  << "2026-12-15T09:00" << true << "";
    QTest::newRow("a minute before it") << weekdays << "09:00"
                                        << "18:00"
                                        << "2026-12-15T08:59" << false << "2026-12-15T09:00";
    // The end is not included: 17:59:59 is still inside.
    QTest::newRow("the last minute") << weekdays << "09:00"
                                     << "18:00"
                                     << "2026-12-15T17:59:59" << true << "";
    // At 18:00 exactly it is outside, and the next start is the following day's 09:00.
    QTest::newRow("at the end") << weekdays << "09:00"
                                << "18:00"
                                << "2026-12-15T18:00" << false << "2026-12-16T09:00";
    QTest::newRow("Friday at the end") << weekdays << "09:00"
                                       << "18:00"
                                       << "2026-12-18T18:00" << false << "2026-12-21T09:00";
    QTest::newRow("Saturday noon") << weekdays << "09:00"
                                   << "18:00"
                                   << "2026-12-19T12:00" << false << "2026-12-21T09:00";
    QTest::newRow("Sunday's last minute") << weekdays << "09:00"
                                          << "18:00"
                                          << "2026-12-20T23:59" << false << "2026-12-21T09:00";
    QTest::newRow("a new year between") << weekdays << "09:00"
                                        << "18:00"
                                        << "2026-12-31T19:00" << false << "2027-01-01T09:00";
    // A span whose end is earlier than its start runs past midnight and belongs to the day it
    // starts on.
    QTest::newRow("over midnight: the evening") << weekdays << "22:00"
                                                << "06:00"
                                                << "2026-12-18T23:00" << true << "";
    QTest::newRow("over midnight: the morning after a work day")
        << weekdays << "22:00"
        << "06:00"
        << "2026-12-19T05:59" << true << "";
    // Saturday and Sunday are off, so after Friday's shift ends the next one starts Monday
    // evening.
    QTest::newRow("over midnight: its end") << weekdays << "22:00"
                                            << "06:00"
                                            << "2026-12-19T06:00" << false << "2026-12-21T22:00";
    // Monday 05:00 would belong to Sunday's shift, and Sunday is off.
    QTest::newRow("over midnight: the morning after a day off")
        << weekdays << "22:00"
        << "06:00"
        << "2026-12-21T05:00" << false << "2026-12-21T22:00";
    QTest::newRow("over midnight: midnight itself") << weekdays << "22:00"
                                                    << "06:00"
                                                    << "2026-12-16T00:00" << true << "";
    // An equal from and to means the whole day.
    QTest::newRow("the whole day") << weekdays << "00:00"
                                   << "00:00"
                                   << "2026-12-15T03:00" << true << "";
    QTest::newRow("the whole day, a day off") << weekdays << "00:00"
                                              << "00:00"
                                              << "2026-12-19T03:00" << false << "2026-12-21T00:00";
    QTest::newRow("from equal to to on a day off: the next day from its midnight")
        << weekdays << "09:00"
        << "09:00"
        << "2026-12-19T12:00" << false << "2026-12-21T00:00";
    // 0x40 is the Sunday bit, the seventh from Monday.
    QTest::newRow("Sunday only, from a Monday")
        << 0x40 << "09:00"
        << "18:00"
        << "2026-12-14T10:00" << false << "2026-12-20T09:00";
    QTest::newRow("Monday only, a week on") << 0x01 << "09:00"
                                            << "18:00"
                                            << "2026-12-14T18:00" << false << "2026-12-21T09:00";
    // With no day set nothing is inside, and NextStart gives an invalid time.
    QTest::newRow("no day at all") << 0 << "09:00"
                                   << "18:00"
                                   << "2026-12-15T10:00" << false << "";
}

void TestReminderCycle::workingHours()
{
    QFETCH(int, days);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, at);
    QFETCH(bool, inside);
    QFETCH(QString, nextStart);

    // A time of day becomes minutes after midnight, for example 18:00 gives 1080.
    const QTime fromTime = QTime::fromString(from, QStringLiteral("HH:mm"));
    const QTime toTime = QTime::fromString(to, QStringLiteral("HH:mm"));
    WorkingHours hours{true, days, fromTime.hour() * 60 + fromTime.minute(),
                       toTime.hour() * 60 + toTime.minute()};
    const QDateTime time = QDateTime::fromString(at, Qt::ISODate);
    QVERIFY(time.isValid());
    QCOMPARE(hours.Contains(time), inside);
    QCOMPARE(hours.NextStart(time),
             nextStart.isEmpty() ? QDateTime() : QDateTime::fromString(nextStart, Qt::ISODate));
    // Once off, every moment is working time and there is no next start.
    hours.on = false; // the rule off: always working time
    QVERIFY(hours.Contains(time));
    QVERIFY(!hours.NextStart(time).isValid());
}

// Each row gives the expected start twice: as one instant in universal time, and as the zone's
// wall clock that should show it.
void TestReminderCycle::workingHoursAcrossClockChanges_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("days"); // bits from Monday
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("at");        // the zone's wall clock
    QTest::addColumn<QString>("nextStart"); // the moment, in universal time
    QTest::addColumn<QString>("shown");     // the zone's wall clock at that moment

    const int all = WorkingHours::kAllDays;
    // Berlin springs from 02:00 to 03:00 on 2027-03-28 and falls back from
    // 03:00 to 02:00 on 2027-10-31.
    QTest::newRow("start in the skipped hour: the first moment after it")
        << QByteArray("Europe/Berlin") << all << "02:30"
        << "18:00"
        << "2027-03-27T20:00"
        << "2027-03-28T01:00:00Z"
        << "2027-03-28 03:00";
    QTest::newRow("start at the skipped hour's beginning")
        << QByteArray("Europe/Berlin") << all << "02:00"
        << "18:00"
        << "2027-03-27T20:00"
        << "2027-03-28T01:00:00Z"
        << "2027-03-28 03:00";
    QTest::newRow("start just after the skipped hour")
        << QByteArray("Europe/Berlin") << all << "03:00"
        << "18:00"
        << "2027-03-27T20:00"
        << "2027-03-28T01:00:00Z"
        << "2027-03-28 03:00";
    QTest::newRow("the day after the change: the start as set")
        << QByteArray("Europe/Berlin") << all << "02:30"
        << "18:00"
        << "2027-03-28T19:00"
        << "2027-03-29T00:30:00Z"
        << "2027-03-29 02:30";
    // A start in the repeated hour takes the earlier of its two times, still on the summer offset.
    QTest::newRow("start in the hour that comes twice: its first time")
        << QByteArray("Europe/Berlin") << all << "02:30"
        << "18:00"
        << "2027-10-30T20:00"
        << "2027-10-31T00:30:00Z"
        << "2027-10-31 02:30";
    QTest::newRow("New York springs forward too")
        << QByteArray("America/New_York") << all << "02:15"
        << "18:00"
        << "2027-03-13T20:00"
        << "2027-03-14T07:00:00Z"
        << "2027-03-14 03:00";
    // Sao Paulo's clock went from 00:00 to 01:00 on Sunday 2018-11-04.
    QTest::newRow("a day whose midnight was skipped")
        << QByteArray("America/Sao_Paulo") << 0x40 << "00:00"
        << "00:00"
        << "2018-11-03T12:00"
        << "2018-11-04T03:00:00Z"
        << "2018-11-04 01:00";
}

// The same in a named zone and in the local time of a process set to it.
void TestReminderCycle::workingHoursAcrossClockChanges()
{
    QFETCH(QByteArray, zone);
    QFETCH(int, days);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, at);
    QFETCH(QString, nextStart);
    QFETCH(QString, shown);

    const QTime fromTime = QTime::fromString(from, QStringLiteral("HH:mm"));
    const QTime toTime = QTime::fromString(to, QStringLiteral("HH:mm"));
    const WorkingHours hours{true, days, fromTime.hour() * 60 + fromTime.minute(),
                             toTime.hour() * 60 + toTime.minute()};
    const QDateTime wall = QDateTime::fromString(at, Qt::ISODate);
    const QDateTime expected = QDateTime::fromString(nextStart, Qt::ISODate);
    QVERIFY(wall.isValid() && expected.isValid());
    // Outside before the start, the next start matching the instant to the second and the expected
    // wall text, inside at that start, and outside one second earlier, so it is the first moment.
    const auto check = [&](const QDateTime& time)
    {
        QVERIFY(!hours.Contains(time));
        const QDateTime start = hours.NextStart(time);
        QCOMPARE(start.toSecsSinceEpoch(), expected.toSecsSinceEpoch());
        QCOMPARE(start.toString(QStringLiteral("yyyy-MM-dd HH:mm")), shown);
        QVERIFY(hours.Contains(start));
        QVERIFY(!hours.Contains(start.addSecs(-1)));
    };

    // The zone is named by its IANA id; the check fails if the system has no data for it.
    const QTimeZone named(zone);
    QVERIFY(named.isValid());
    check(QDateTime(wall.date(), wall.time(), named));
#if !defined(_WIN32) // Windows' C library takes no zone names in TZ
    // QVERIFY and QCOMPARE inside check leave only the lambda, so this check stops the test before
    // the process zone is touched.
    if (QTest::currentTestFailed())
        return;

    // The old TZ is saved so that later tests see the zone the process started with.
    const QByteArray before = qgetenv("TZ");
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", zone);
    // tzset makes the C library read the new TZ before local times are built.
    tzset();
    // The same wall time, now in the process's local time, set to the zone.
    check(QDateTime(wall.date(), wall.time(), Qt::LocalTime));
    // These restore lines run even when check failed, since a failure there leaves only the
    // lambda.
    if (hadZone)
        qputenv("TZ", before);
    else
        qunsetenv("TZ");
    tzset();
#endif
}

// Runs the tests with a core application and no GUI. The moc output is included because the test
// class is declared in this file.
QTEST_GUILESS_MAIN(TestReminderCycle)
#include "tst_remindercycle.moc"
