// Eye breaks and the daily budget for closing breaks early, on the pure
// cycle: fake minute timer, fake clocks, a scripted user. No display.
#include "core/cycle/EyeBreakCycle.h"
#include "core/cycle/MinuteTimer.h"
#include "core/cycle/ReminderCycle.h"
#include "core/cycle/SkipBudget.h"

#include <QtTest>

namespace
{
// Restart and Stop do nothing, so a minute passes only when Fire emits timeout. Rig::Tick calls
// Fire once per tick, which lets each row script the minutes exactly.
class FakeMinuteTimer final : public MinuteTimer
{
public:
    void Restart(int) override {}
    void Stop() override {}
    void Fire() { emit timeout(); }
};

// The cycle with eye breaks on, a user who types until a few seconds before
// each tick, and a log of the breaks as they come: "eye@20" (at the 20th
// tick), "eye@20+12s" (after a lull wait of 12 s), "poem@40".
struct Rig
{
    // Every source the two cycles query is a lambda that reads the rig's fields when it is called.
    // Changing nowMs, lastInputMs, fullScreen or idleKnown between ticks therefore takes effect at
    // the next query, with no further setup.
    Rig(int interval, int every, int seconds)
    {
        // The reminder interval comes from the row in minutes; the second field stays at 3 for
        // every rig.
        cycle.SetTimesSource([interval] { return ReminderCycle::Times{interval, 3}; });
        rules.naturalBreakMinutes = 5;
        rules.holdForFullScreen = true;
        rules.workingHours.days = 0; // no working day: time off while on
        cycle.SetRules(rules);
        cycle.SetFullScreenSource([this] { return fullScreen; });
        // The wall clock stays at one fixed moment. Only the boot and awake clocks move, and both
        // follow nowMs, so the two never drift apart.
        cycle.SetClock([] { return QDateTime(QDate(2026, 3, 2), QTime(10, 0)); });
        cycle.SetBootClock([this] { return nowMs; });
        cycle.SetAwakeClock([this] { return nowMs; });
        // The cycle sees idle time in whole minutes, truncated. An idle of 5 s reads as 0, and
        // "away 360" reads as 6, which is over naturalBreakMinutes of 5.
        cycle.SetIdleSource([this] { return std::optional<int>(int(IdleMs() / 60000)); });
        // The eye cycle sees idle time in milliseconds, or nothing after a "noidle" step. With no
        // idle time, the break is not held for a lull: row "no idle time" logs eye@20 even while
        // the user types.
        eyes.SetIdleSource([this]
                           { return idleKnown ? std::optional<qint64>(IdleMs()) : std::nullopt; });
        eyes.SetClock([this] { return nowMs; });
        eyes.SetSettings({true, every, seconds});
        QObject::connect(&eyes, &EyeBreakCycle::eyeBreakWanted,
                         [this](int)
                         {
                             // waitedS is above 0 only when Tick's lull loop ran, so a break that
                             // came at once logs the plain "eye@N" form.
                             log << (waitedS > 0 ? QStringLiteral("eye@%1+%2s").arg(tick).arg(waitedS)
                                                 : QStringLiteral("eye@%1").arg(tick));
                             // Closing at once keeps IsShowing false, so the next eye break is
                             // never blocked by this one still being on screen.
                             eyes.EyeBreakClosed(false); // ends at once, as if by itself
                         });
        QObject::connect(&cycle, &ReminderCycle::poemWindowWanted,
                         [this](bool)
                         {
                             log << QStringLiteral("poem@%1").arg(tick);
                             poemOpen = true;
                         });
        QObject::connect(&cycle, &ReminderCycle::poemWindowEnded,
                         [this]
                         {
                             // Only a window that poemWindowWanted opened is reported closed. A
                             // second end signal for the same window therefore does not call
                             // PoemClosed twice.
                             if (!poemOpen)
                                 return;
                             poemOpen = false;
                             cycle.PoemClosed();
                         });
    }
    // When last input lies in the future (typing that goes on after the tick), idle time is 0, not
    // negative.
    qint64 IdleMs() const { return nowMs < lastInputMs ? 0 : nowMs - lastInputMs; }

    // One minute; the user's last input idleS seconds before the tick, or
    // input going on for busyS seconds after it.
    void Tick(int idleS, int busyS = 0)
    {
        // Traced for "type 10": lastInputMs is nowMs + 10000, so IdleMs stays 0 for the first ten
        // one-second steps of the loop below; the row expects the break after 12 of them. With
        // "type 60", the row expects it after 30, before the typing ends.
        nowMs += 60000;
        ++tick;
        lastInputMs = nowMs - 1000LL * idleS + 1000LL * busyS;
        waitedS = 0;
        timer.Fire();
        // The root asks about once a second while it waits.
        while (eyes.IsWaitingForLull())
        {
            nowMs += 1000;
            ++waitedS;
            eyes.CheckLull();
        }
    }

    // A step is a word and an optional count; a missing count reads as 0. "work N" is N ordinary
    // ticks, "away N" is one tick after N idle seconds, and "type N" is one tick with N more
    // seconds of input. An unknown word fails the test.
    void Run(const QString& step)
    {
        const QStringList words = step.split(QLatin1Char(' '));
        const QString& what = words.at(0);
        const int n = words.size() > 1 ? words.at(1).toInt() : 0;
        if (what == QLatin1String("work"))
            for (int i = 0; i < n; ++i)
                Tick(5); // a pause for thought before each tick: a lull
        else if (what == QLatin1String("away"))
            Tick(n);
        else if (what == QLatin1String("type"))
            Tick(0, n);
        else if (what == QLatin1String("hold"))
            fullScreen = true;
        else if (what == QLatin1String("release"))
            fullScreen = false;
        else if (what == QLatin1String("meeting"))
            cycle.StartMeeting(0);
        else if (what == QLatin1String("endmeeting"))
            cycle.EndMeeting();
        else if (what == QLatin1String("pause"))
            cycle.Pause(0);
        else if (what == QLatin1String("resume"))
            cycle.Resume();
        else if (what == QLatin1String("noidle"))
            idleKnown = false;
        else if (what == QLatin1String("off") || what == QLatin1String("on"))
        {
            // The step names are inverted on purpose: "off" turns working hours on, which with no
            // working days makes every moment time off, and "on" turns them off again.
            rules.workingHours.on = what == QLatin1String("off");
            cycle.SetRules(rules);
        }
        else
            QFAIL(qPrintable(QStringLiteral("no such step: ") + step));
    }

    // Members are built in declaration order. timer must precede cycle, which takes its address,
    // and cycle must precede eyes, which takes the cycle.
    FakeMinuteTimer timer;
    ReminderCycle cycle{&timer};
    EyeBreakCycle eyes{cycle};
    ReminderCycle::Rules rules;
    // Both cycles measure time against this one millisecond counter. Tick moves it by 60000, and
    // the lull loop by 1000.
    qint64 nowMs = 1000000;
    qint64 lastInputMs = 0;
    bool fullScreen = false;
    bool idleKnown = true;
    bool poemOpen = false;
    int tick = 0;
    int waitedS = 0;
    QStringList log;
};

// Builds a wall time on the given day. The default day is the one budget() treats as today, and
// its "+" steps move to day 3.
QDateTime At(int hour, int minute, int day = 2)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute));
}
} // namespace

class TestEyeBreaks final : public QObject
{
    Q_OBJECT

private slots:
    void schedule_data();
    void schedule();
    void offLeavesTheCycleAlone();
    void poemReminderDropsAnEyeBreakOnScreen();
    void budget_data();
    void budget();
    void postponeOnceWithTheBudget();
    void budgetKeptOverARestart_data();
    void budgetKeptOverARestart();
    void budgetFileThatCannotBeWritten();
};

// interval is minutes between poem reminders, every is minutes between eye breaks, and seconds is
// an eye break's length. Row pair at 22 and 23: an eye break due at 20 lies 2 or 3 minutes before
// the reminder. At 2 it is left out, and at 3 it comes.
void TestEyeBreaks::schedule_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("every");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");

    // Turns a list of literals into a QStringList for the steps and expected columns.
    const auto l = [](std::initializer_list<const char*> items)
    {
        QStringList list;
        for (const char* item : items)
            list << QString::fromLatin1(item);
        return list;
    };
    QTest::newRow("one between two reminders") << 40 << 20 << 20 << l({"work 40"})
                                               << l({"eye@20", "poem@40"});
    QTest::newRow("due in the reminder's minute: the poem wins")
        << 20 << 20 << 20 << l({"work 20"}) << l({"poem@20"});
    QTest::newRow("2 minutes before a reminder: none")
        << 22 << 20 << 20 << l({"work 22"}) << l({"poem@22"});
    QTest::newRow("3 minutes before a reminder: it comes")
        << 23 << 20 << 20 << l({"work 23"}) << l({"eye@20", "poem@23"});
    QTest::newRow("a reminder starts the count over")
        << 30 << 20 << 20 << l({"work 53"}) << l({"eye@20", "poem@30", "eye@53"});
    // Tick 11 is the "away 30" tick, and 30 s idle is at least the 20 s break, so it counts as
    // taken: the next one comes at 11 + 20 = 31.
    QTest::newRow("away 30 s, longer than the eye break: taken")
        << 60 << 20 << 20 << l({"work 10", "away 30", "work 20"}) << l({"eye@31"});
    // Here the break lasts 60 s, so 30 s away is too short and the count is untouched: the break
    // still comes at 20.
    QTest::newRow("away 30 s, shorter than the eye break: not taken")
        << 60 << 20 << 60 << l({"work 10", "away 30", "work 10"}) << l({"eye@20"});
    QTest::newRow("away 3 minutes, below the natural break")
        << 60 << 20 << 20 << l({"work 10", "away 180", "work 20"}) << l({"eye@31"});
    // An idle of 360 s reads as 6 minutes, over the natural break of 5, and the next eye break
    // comes at 32 rather than 31.
    QTest::newRow("a natural break of the cycle's own")
        << 60 << 20 << 20 << l({"work 10", "away 360", "work 21"}) << l({"eye@32"});
    QTest::newRow("held in its due minute, comes at the next")
        << 60 << 20 << 20 << l({"work 19", "hold", "work 1", "release", "work 1"})
        << l({"eye@21"});
    QTest::newRow("a meeting holds it")
        << 60 << 20 << 20 << l({"meeting", "work 25", "endmeeting", "work 1"}) << l({"eye@26"});
    // Ticks 11 to 15 are time off. The count starts over when "on" comes, so the break is due at
    // 15 + 20 = 35.
    QTest::newRow("time off counts nothing and starts over")
        << 60 << 20 << 20 << l({"work 10", "off", "work 5", "on", "work 20"}) << l({"eye@35"});
    // Unlike time off, a pause keeps the count: 10 ticks before, none during ticks 11 to 15, and
    // 10 after, so the break comes at 25.
    QTest::newRow("a pause counts nothing")
        << 60 << 20 << 20 << l({"work 10", "pause", "work 5", "resume", "work 10"})
        << l({"eye@25"});
    QTest::newRow("typing 10 s: comes at the lull after it")
        << 60 << 20 << 20 << l({"work 19", "type 10"}) << l({"eye@20+12s"});
    QTest::newRow("typing 60 s: comes after 30 s anyway")
        << 60 << 20 << 20 << l({"work 19", "type 60"}) << l({"eye@20+30s"});
    QTest::newRow("no idle time from the desktop: at once")
        << 60 << 20 << 20 << l({"noidle", "work 19", "type 60"}) << l({"eye@20"});
    // With a 60-minute interval, 11 ticks hold only the breaks at 5 and 10.
    QTest::newRow("every 5 minutes, the shortest")
        << 60 << 5 << 20 << l({"work 11"}) << l({"eye@5", "eye@10"});
}

void TestEyeBreaks::schedule()
{
    QFETCH(int, interval);
    QFETCH(int, every);
    QFETCH(int, seconds);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);

    Rig rig(interval, every, seconds);
    for (const QString& step : steps)
        rig.Run(step);
    QCOMPARE(rig.log, expected);
}

void TestEyeBreaks::offLeavesTheCycleAlone()
{
    Rig rig(40, 20, 20);
    // Empty settings turn eye breaks off. The log then holds only poems, and no next break is
    // scheduled.
    rig.eyes.SetSettings({});
    rig.Run(QStringLiteral("work 83"));
    QCOMPARE(rig.log, QStringList({"poem@40", "poem@83"}));
    QVERIFY(!rig.eyes.MinutesToNext().has_value());
}

void TestEyeBreaks::poemReminderDropsAnEyeBreakOnScreen()
{
    Rig rig(40, 20, 20);
    // Without the handler that closes each break at once, the break due at 20 stays on screen for
    // TakeBreakNow to meet.
    QObject::disconnect(&rig.eyes, &EyeBreakCycle::eyeBreakWanted, nullptr, nullptr);
    int dropped = 0;
    QObject::connect(&rig.eyes, &EyeBreakCycle::eyeBreakDropped, [&] { ++dropped; });
    rig.Run(QStringLiteral("work 20"));
    QVERIFY(rig.eyes.IsShowing());
    int finished = 0;
    QObject::connect(&rig.eyes, &EyeBreakCycle::eyeBreakFinished, [&] { ++finished; });
    // A poem break taken while an eye break shows drops that eye break: one drop, nothing showing,
    // and a count of 0.
    rig.cycle.TakeBreakNow();
    QCOMPARE(dropped, 1);
    QVERIFY(!rig.eyes.IsShowing());
    QCOMPARE(rig.eyes.Count(), 0);
    // A late report from the window that was told to go tells no second end.
    rig.eyes.EyeBreakClosed(true);
    QCOMPARE(finished, 0);
}

void TestEyeBreaks::budget_data()
{
    QTest::addColumn<int>("skipsADay");
    // Each step: "skip HH:MM" closes a break early then, "ask HH:MM" asks the
    // skips left; the log holds what each ask said.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<int>>("left");

    // Two skips a day, both spent before midnight, so the ask at 23:59 gets 0. The "+" moves the
    // last ask to the next day, where the full 2 are back.
    QTest::newRow("spent at 23:59, back at 00:00")
        << 2 << QStringList{"skip 22:00", "skip 23:59", "ask 23:59", "ask 00:00+"}
        << QList<int>{0, 2};
    QTest::newRow("one left, not renewed within the day")
        << 3 << QStringList{"skip 00:00", "skip 12:00", "ask 23:59"} << QList<int>{1};
    QTest::newRow("none a day: spent from the start")
        << 0 << QStringList{"ask 08:00"} << QList<int>{0};
    QTest::newRow("more skips than the budget stay at 0")
        << 1 << QStringList{"skip 08:00", "skip 09:00", "ask 09:00", "ask 00:00+"}
        << QList<int>{0, 1};
}

void TestEyeBreaks::budget()
{
    QFETCH(int, skipsADay);
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, left);

    QDateTime now = At(7, 0);
    SkipBudget budget;
    // now is captured by reference, so each step's new value moves the budget's clock.
    budget.SetClock([&now] { return now; });
    budget.SetRules(true, skipsADay);
    QList<int> told;
    for (const QString& step : steps)
    {
        const QString time = step.section(QLatin1Char(' '), 1);
        const bool nextDay = time.endsWith(QLatin1Char('+'));
        // A "+" after the time moves to the next day; left(5) drops that mark before parsing
        // HH:mm.
        now = QDateTime(QDate(2026, 3, nextDay ? 3 : 2),
                        QTime::fromString(time.left(5), QStringLiteral("HH:mm")));
        if (step.startsWith(QLatin1String("skip")))
            budget.UseSkip();
        else
            told << budget.SkipsLeft().value_or(-1);
    }
    QCOMPARE(told, left);

    // Spent: a poem window closes from half its life, an eye break at its end.
    if (budget.SkipsLeft() == 0)
    {
        // With the budget spent, a poem window may close only from half its time: 90000 of 180000,
        // not 89999. An eye break may close only at its end: 20000 of 20000.
        QVERIFY(!budget.MayClose(SkipBudget::Kind::Poem, 89999, 180000));
        QVERIFY(budget.MayClose(SkipBudget::Kind::Poem, 90000, 180000));
        QVERIFY(!budget.MayClose(SkipBudget::Kind::EyeBreak, 19999, 20000));
        QVERIFY(budget.MayClose(SkipBudget::Kind::EyeBreak, 20000, 20000));
    }
    else
    {
        // While skips remain, an eye break closes at its first moment.
        QVERIFY(budget.MayClose(SkipBudget::Kind::EyeBreak, 0, 20000));
    }
    // Off: everything closes at once and nothing is counted.
    budget.SetRules(false, skipsADay);
    QVERIFY(!budget.SkipsLeft().has_value());
    QVERIFY(budget.MayClose(SkipBudget::Kind::EyeBreak, 0, 20000));
}

void TestEyeBreaks::postponeOnceWithTheBudget()
{
    // The same script runs with the once-only postpone rule off and on. Eye breaks are off, so the
    // log holds only poems: at 10, then at 15 after a 5-minute postpone.
    for (const bool once : {false, true})
    {
        Rig rig(10, 20, 20);
        rig.eyes.SetSettings({});
        rig.rules.postponeOnce = once;
        rig.cycle.SetRules(rig.rules);
        rig.Run(QStringLiteral("work 10"));
        QVERIFY(rig.cycle.CanPostpone());
        rig.cycle.Postpone(5);
        rig.Run(QStringLiteral("work 5"));
        QCOMPARE(rig.log, QStringList({"poem@10", "poem@15"}));
        QCOMPARE(rig.cycle.CanPostpone(), !once);
        // A second postpone of the same reminder is refused only under the rule, so poemOpen stays
        // true exactly when once is set.
        rig.cycle.Postpone(5);
        QCOMPARE(rig.poemOpen, once); // refused: the reminder stays
        // The next reminder may be postponed again.
        rig.Run(QStringLiteral("work 3"));
        QVERIFY(!rig.cycle.IsReminderShowing());
        // Ticks on until the next reminder shows, capped at tick 100, to check the rule limits one
        // postpone per reminder, not per run.
        while (!rig.cycle.IsReminderShowing() && rig.tick < 100)
            rig.Run(QStringLiteral("work 1"));
        QVERIFY(rig.cycle.CanPostpone());
    }
}

void TestEyeBreaks::budgetKeptOverARestart_data()
{
    // What stands at the budget's file when the program starts again at
    // 12:00 on 2026-03-02: "run N HH:mm" an earlier run of the program that
    // closed N breaks early then (the day before with "+" left off: "-"),
    // "file TEXT" those bytes, "link" a link to a sound record of 2 spent,
    // "folder" a folder.
    QTest::addColumn<QString>("before");
    // Each row's budget is 3 a day, so "run 5 09:00" leaves 0: the count stays at 0 once spent. A
    // run of the day before, or any record the budget will not accept, leaves the full 3.
    QTest::addColumn<int>("left"); // of 3 a day

    // A well-formed record for the restart's own day, with count filled in per row.
    const QString record = QStringLiteral(R"(<SkipsSpent day="2026-03-02" count="%1"/>)");
    QTest::newRow("nothing yet") << "" << 3;
    QTest::newRow("two closed early this morning") << "run 2 09:00" << 1;
    QTest::newRow("the whole budget this morning") << "run 5 09:00" << 0;
    QTest::newRow("two closed early yesterday") << "run 2 23:59-" << 3;
    QTest::newRow("a record of today") << "file " + record.arg(1) << 2;
    QTest::newRow("a record of another day")
        << R"(file <SkipsSpent day="2026-03-01" count="3"/>)" << 3;
    QTest::newRow("a count below 0") << "file " + record.arg(-1) << 3;
    QTest::newRow("a count beyond any budget") << "file " + record.arg(1001) << 3;
    QTest::newRow("a count as a word") << "file " + record.arg("two") << 3;
    QTest::newRow("no date") << R"(file <SkipsSpent day="today" count="1"/>)" << 3;
    QTest::newRow("another root") << R"(file <BreakRules day="2026-03-02" count="1"/>)" << 3;
    QTest::newRow("not XML") << "file \x01\x02garbage" << 3;
    QTest::newRow("larger than a record can be")
        << "file " + record.arg(1) + QString(5000, QLatin1Char(' ')) << 3;
    QTest::newRow("a link") << "link" << 3;
    QTest::newRow("a folder") << "folder" << 3;
}

void TestEyeBreaks::budgetKeptOverARestart()
{
    QFETCH(QString, before);
    QFETCH(int, left);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The budget's own file name inside a fresh temporary folder, so rows never share a file.
    const QString file = dir.filePath(QString::fromLatin1(SkipBudget::kFileName));
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.xml"));
    const QByteArray linked = R"(<SkipsSpent day="2026-03-02" count="2"/>)";
    const QString what = before.section(QLatin1Char(' '), 0, 0);
    if (what == QLatin1String("run"))
    {
        const QString time = before.section(QLatin1Char(' '), 2);
        const QDateTime then(QDate(2026, 3, time.endsWith(QLatin1Char('-')) ? 1 : 2),
                             QTime::fromString(time.left(5), QStringLiteral("HH:mm")));
        SkipBudget earlier;
        earlier.SetClock([then] { return then; });
        earlier.SetRules(true, 3);
        earlier.SetFile(file.toStdString());
        // The second word is how many skips the earlier run spends. Each one must be written, and
        // a failure shows the budget's own error text.
        for (int i = 0; i < before.section(QLatin1Char(' '), 1, 1).toInt(); ++i)
        {
            std::string error;
            QVERIFY2(earlier.UseSkip(&error), error.c_str());
        }
    }
    else if (what == QLatin1String("file"))
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QVERIFY(out.write(before.section(QLatin1Char(' '), 1).toUtf8()) > 0);
    }
    else if (what == QLatin1String("link"))
    {
#if defined(_WIN32)
        QSKIP("a link on Windows is a shortcut of its own name (.lnk)");
#endif
        QFile out(elsewhere);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(linked) == linked.size());
        out.close();
        // file becomes a link to elsewhere, which holds a valid record of 2 spent today. The row
        // still expects 3, so the budget does not read the record through the link.
        QVERIFY(QFile::link(elsewhere, file));
    }
    else if (what == QLatin1String("folder"))
        QVERIFY(QDir(dir.path()).mkdir(QString::fromLatin1(SkipBudget::kFileName)));

    const QDateTime noon(QDate(2026, 3, 2), QTime(12, 0));
    SkipBudget restarted;
    restarted.SetClock([noon] { return noon; });
    restarted.SetRules(true, 3);
    restarted.SetFile(file.toStdString());
    QCOMPARE(restarted.SkipsLeft(), std::optional<int>(left));

    // One more closed now is kept for the next start, and never through a
    // link: the file the link named is as it was.
    const bool written = restarted.UseSkip();
    // UseSkip reports whether the count was kept. Only the folder row cannot be written.
    QCOMPARE(written, what != QLatin1String("folder"));
    if (what == QLatin1String("link"))
    {
        // After the write, the name is a plain file, and the linked file keeps its bytes.
        QVERIFY(!QFileInfo(file).isSymLink());
        QFile in(elsewhere);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QCOMPARE(in.readAll(), linked);
    }
    SkipBudget again;
    again.SetClock([noon] { return noon; });
    again.SetRules(true, 3);
    again.SetFile(file.toStdString());
    // A third budget reads what the restart wrote. Left 1 becomes 0, left 0 stays 0, and with
    // nothing written (the folder) all 3 remain.
    QCOMPARE(again.SkipsLeft(), std::optional<int>(written ? std::max(0, left - 1) : 3));
}

void TestEyeBreaks::budgetFileThatCannotBeWritten()
{
    // The count still goes down for the run; the caller hears why it is not kept.
    SkipBudget budget;
    budget.SetClock([] { return At(10, 0); });
    budget.SetRules(true, 3);
    // A path in a folder that does not exist, so the write has to fail.
    budget.SetFile("/nonexistent-kindrest-folder/SkipsToday.xml");
    std::string error;
    QVERIFY(!budget.UseSkip(&error));
    QVERIFY(!error.empty());
    // The failed write still spends a skip for this run: 3 becomes 2 in memory.
    QCOMPARE(budget.SkipsLeft(), std::optional<int>(2));
    // Off: nothing is counted or written.
    budget.SetRules(false, 3);
    // With the budget off, UseSkip counts and writes nothing, and it returns true.
    QVERIFY(budget.UseSkip(&error));
}

// Runs the tests without a GUI application, since no window is ever shown.
QTEST_GUILESS_MAIN(TestEyeBreaks)
#include "tst_eyebreaks.moc"
