// The break history without a display: what the recorder writes for what
// the cycle does, the daily sums, the file's faults, the week's picture
// arithmetic and `kindrest history`.
#include "TestFiles.h"
#include "core/cycle/MinuteTimer.h"
#include "core/cycle/ReminderCycle.h"
#include "core/history/HistoryCommand.h"
#include "core/history/HistoryRecorder.h"
#include "core/history/HistoryStore.h"
#include "core/history/WeekChart.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#if defined(_WIN32)
#include <windows.h>
#else
#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

using testfiles::ProgramFile;

namespace
{
// A minute timer that never runs by itself: Restart and Stop do nothing and Fire emits timeout, so
// the cycle advances only when a test calls Fire, one minute per call, and nothing happens between
// a test's steps.
class FakeMinuteTimer final : public MinuteTimer
{
public:
    void Restart(int) override {}
    void Stop() override {}
    void Fire() { emit timeout(); }
};

// The day every test's clock stands on. Describe leaves it out of a row's text, and
// RunHistoryCommand hands it to the command as today, so the command's day ranges end on it
// whatever the real date is.
const QDate kDay(2026, 12, 15);

// With no folder, the program's own scratch file; with one, History.sqlite inside it, which lets a
// test put the history on a small or read-only disk of its own.
std::string HistoryPath(const QString& folder = QString())
{
    return (folder.isEmpty() ? ProgramFile(QStringLiteral("History.sqlite"))
                             : folder + QStringLiteral("/History.sqlite"))
        .toStdString();
}

// "kind HH:mm:ss seconds" per row, "+" after the time for a continued one,
// with the day when it is not kDay.
QString Describe(const std::vector<HistoryRow>& rows)
{
    QStringList out;
    for (const HistoryRow& row : rows)
    {
        // Each row starts with the kind's stored name. For example, a Completed row at 09:10 of
        // 180 seconds on kDay reads "completed 09:10:00 180".
        QString text = QString::fromLatin1(HistoryKindName(row.kind)) + QLatin1Char(' ');
        // The date is written only off kDay, so a row just after midnight reads "natural_break
        // <next day> 00:00:00+ 60", and the same-day rows of most cases stay short.
        if (row.at.date() != kDay)
            text += row.at.date().toString(Qt::ISODate) + QLatin1Char(' ');
        text += row.at.time().toString(QStringLiteral("HH:mm:ss"));
        if (row.continued)
            text += QLatin1Char('+');
        text += QLatin1Char(' ') + QString::number(row.seconds);
        // Only rows that carry a reason get it appended, such as a hold's "full_screen" or
        // "microphone"; every other row ends with its seconds.
        if (!row.reason.empty())
            text += QLatin1Char(' ') + QString::fromStdString(row.reason);
        out << text;
    }
    // An empty list joins to an empty string, which is what a missing, cleared or switched-off
    // history is compared with.
    return out.join(QStringLiteral("; "));
}

// "date reminders/completed/closed/postponed nb=count,minutes p=min a=min",
// and " e=eye breaks/closed early" on a day that has any.
QString Describe(const std::vector<HistoryDay>& days)
{
    QStringList out;
    // Minutes go through MinutesOf, so the expected strings give whole minutes, not seconds. For
    // example, a day with one reminder taken in full and ten minutes at the computer reads "<date>
    // 1/1/0/0 nb=0,0 p=0 a=10".
    for (const HistoryDay& d : days)
        out << QStringLiteral("%1 %2/%3/%4/%5 nb=%6,%7 p=%8 a=%9")
                   .arg(d.date.toString(Qt::ISODate))
                   .arg(d.reminders)
                   .arg(d.completed)
                   .arg(d.closedEarly)
                   .arg(d.postponed)
                   .arg(d.naturalBreaks)
                   .arg(MinutesOf(d.naturalBreakSeconds))
                   .arg(MinutesOf(d.pausedSeconds))
                   .arg(MinutesOf(d.activeSeconds)) +
                   (d.eyeBreaks > 0 ? QStringLiteral(" e=%1/%2")
                                          .arg(d.eyeBreaks)
                                          .arg(d.eyeBreaksClosedEarly)
                                    : QString());
    return out.join(QStringLiteral("; "));
}

// Reads every row through a store of its own, opened read-only over a range wide enough to take
// any row the tests write. If the file cannot be opened, the vector stays empty and Describe gives
// "", so a missing file shows as no rows rather than as a failure here.
std::vector<HistoryRow> RowsOf(const std::string& path)
{
    HistoryStore store(path);
    std::vector<HistoryRow> rows;
    if (store.OpenReadOnly())
        store.ReadRows(QDate(2000, 1, 1), QDate(2100, 1, 1), rows);
    return rows;
}

// The daily sums read the same way as RowsOf, read-only and over the same wide range; a file that
// cannot be opened gives no days.
std::vector<HistoryDay> DaysOf(const std::string& path)
{
    HistoryStore store(path);
    std::vector<HistoryDay> days;
    if (store.OpenReadOnly())
        store.ReadDays(QDate(2000, 1, 1), QDate(2100, 1, 1), days);
    return days;
}

// A row that is not continued from the day before and has no reason: the shape that tests write
// straight into a store.
HistoryRow Row(const QDateTime& at, HistoryKind kind, qint64 seconds)
{
    return {at, kind, seconds, false, {}};
}

// `kindrest history ARGS` on kDay; what it prints into `printed`.
// and, when asked, what it says on its error output into `said`.
#if defined(_WIN32)
// Windows has no memory streams: a file in the scratch folder takes the text.
class CapturedStream final
{
public:
    // Opened "w+b" so that the command writes through the handle and Text reads back through the
    // same one. A failed open leaves m_file null, which RunHistoryCommand checks before running
    // anything.
    explicit CapturedStream(const QString& name)
        : m_path(ProgramFile(name)), m_file(_wfopen(m_path.toStdWString().c_str(), L"w+b"))
    {
    }
    // The handle is closed before the file is removed, so no scratch file is left for the next
    // run.
    ~CapturedStream()
    {
        if (m_file != nullptr)
            std::fclose(m_file);
        QFile::remove(m_path);
    }
    // Copying is deleted because each object owns its FILE* and closes it once in its destructor;
    // a copy would close it twice.
    CapturedStream(const CapturedStream&) = delete;
    CapturedStream& operator=(const CapturedStream&) = delete;
    std::FILE* File() const { return m_file; }
    // Flushes what the command wrote, rewinds, and reads the whole file in 4 KiB chunks. A null
    // handle or a failed flush gives an empty text, which then fails the caller's comparison.
    QByteArray Text() const
    {
        QByteArray text;
        if (m_file == nullptr || std::fflush(m_file) != 0)
            return text;
        std::rewind(m_file);
        char buffer[4096];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, m_file)) > 0;)
            text.append(buffer, qsizetype(got));
        return text;
    }

private:
    QString m_path;
    std::FILE* m_file;
};

// Runs the history command as of kDay, with its output and error output each sent to a scratch
// file. It returns the command's exit code, or -1 when either file could not be made. The error
// text is read back only when the caller passes `said`.
int RunHistoryCommand(const QStringList& args, QByteArray& printed, QByteArray* said = nullptr)
{
    const CapturedStream out(QStringLiteral("history-out.txt"));
    const CapturedStream err(QStringLiteral("history-err.txt"));
    if (out.File() == nullptr || err.File() == nullptr)
        return -1;
    // kDay stands for today, so the days the command prints do not depend on when the test runs.
    const int code = HistoryCommand(args, out.File(), err.File(), kDay);
    printed = out.Text();
    if (said != nullptr)
        *said = err.Text();
    return code;
}
#else
// The same contract on POSIX, with memory streams taking both outputs, so no files are made.
int RunHistoryCommand(const QStringList& args, QByteArray& printed, QByteArray* said = nullptr)
{
    char* text = nullptr;
    std::size_t size = 0;
    // open_memstream grows its own buffer. text and size are valid only after fclose, so the
    // QByteArrays are built once both streams are closed.
    std::FILE* out = open_memstream(&text, &size);
    char* errText = nullptr;
    std::size_t errSize = 0;
    std::FILE* err = open_memstream(&errText, &errSize);
    // The command gets both streams together; this helper neither checks nor closes them before
    // the call returns.
    const int code = HistoryCommand(args, out, err, kDay);
    std::fclose(out);
    std::fclose(err);
    // The QByteArray takes a copy, after which the caller-owned buffers from open_memstream are
    // released with free.
    printed = QByteArray(text, qsizetype(size));
    if (said != nullptr)
        *said = QByteArray(errText, qsizetype(errSize));
    std::free(text);
    std::free(errText);
    return code;
}
#endif

// A history at path holding one reminder taken in full at `now`.
bool OneReminderIn(const std::string& path, const QDateTime& now)
{
    // Creates the history as of `now` and adds one Completed row of 180 seconds, so the file reads
    // "completed HH:mm:ss 180". The result is false if the open does not come back Ready or the
    // add fails, so tests can QVERIFY the setup.
    HistoryStore store(path);
    return store.Open(now) == HistoryStore::OpenStatus::Ready &&
           store.Add({Row(now, HistoryKind::Completed, 180)});
}

#if !defined(_WIN32)
// The mode bits of a file, as ls shows them (0644).
int ModeOf(const QString& path)
{
    // Adds up the octal bits of the nine owner, group and other flags and ignores the per-user
    // flags Qt also reports. For example, ReadOwner, WriteOwner, ReadGroup and ReadOther give 0400
    // + 0200 + 040 + 04 = 0644.
    const QFileDevice::Permissions p = QFile::permissions(path);
    int mode = 0;
    const std::pair<QFileDevice::Permission, int> bits[] = {
        {QFileDevice::ReadOwner, 0400}, {QFileDevice::WriteOwner, 0200},
        {QFileDevice::ExeOwner, 0100},  {QFileDevice::ReadGroup, 040},
        {QFileDevice::WriteGroup, 020}, {QFileDevice::ExeGroup, 010},
        {QFileDevice::ReadOther, 04},   {QFileDevice::WriteOther, 02},
        {QFileDevice::ExeOther, 01}};
    for (const auto& [flag, bit] : bits)
        if (p.testFlag(flag))
            mode |= bit;
    return mode;
}

// A small tmpfs the test may fill or make read-only (root only).
struct SmallDisk
{
    // Creates the folder, then mounts a tmpfs over it, 256 KiB by default. When the mount fails,
    // `mounted` stays false and the folder is an ordinary one, so callers check `mounted` before
    // counting on a small disk.
    explicit SmallDisk(const QString& name, const char* size = "size=256k")
        : folder(ProgramFile(name))
    {
        QDir().mkpath(folder);
        mounted = ::mount("tmpfs", folder.toLocal8Bit().constData(), "tmpfs", 0, size) == 0;
    }
    // MNT_DETACH unmounts lazily, so the unmount goes through even if a handle in the disk is
    // still open. A folder that was never mounted is left alone.
    ~SmallDisk()
    {
        if (mounted)
            ::umount2(folder.toLocal8Bit().constData(), MNT_DETACH);
    }
    // Remounts the same tmpfs read-only in place and reports whether that worked. Files written
    // before stay readable, which the read-only test relies on.
    bool ReadOnly()
    {
        return ::mount("tmpfs", folder.toLocal8Bit().constData(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                       nullptr) == 0;
    }
    // Writes 4 KiB blocks into "fill" until a write comes back short or a flush fails, that is,
    // until the disk has no room left. Tests remove that one file to give the room back.
    void Fill()
    {
        QFile fill(folder + QStringLiteral("/fill"));
        if (!fill.open(QIODevice::WriteOnly))
            return;
        const QByteArray block(4096, 'f');
        while (fill.write(block) == block.size() && fill.flush())
        {
        }
    }
    QString folder;
    // True only when the tmpfs is mounted, so that the destructor unmounts only what was mounted.
    bool mounted = false;
};
#endif

// The cycle of the recording cases: interval 10, life 3, natural break after
// 5 idle minutes, on a clock of its own from `start` (HH:mm on kDay), with
// the poem window as the page runs it (its end tells the cycle).
struct Scenario
{
    // now and began start equal at `start` on kDay. began never moves and is the base the boot and
    // awake clocks count from.
    explicit Scenario(const QString& start)
        : cycle(&timer), now(kDay, QTime::fromString(start, QStringLiteral("HH:mm"))), began(now)
    {
        // Every reminder comes after 10 minutes and lasts 3, until an "interval=" step replaces
        // this source.
        cycle.SetTimesSource([] { return ReminderCycle::Times{10, 3}; });
        cycle.SetRules({5, true, true});
        // idle, fullScreen and microphone are read through these lambdas whenever the cycle asks,
        // so a step that changes one field takes effect at the next tick, not at once.
        cycle.SetIdleSource([this] { return idle; });
        cycle.SetFullScreenSource([this] { return fullScreen; });
        cycle.SetHoldSource(ReminderCycle::HoldReason::Microphone, [this] { return microphone; });
        cycle.SetClock([this] { return now; });
        // Both clocks start at 1000000 ms and move millisecond for millisecond with `now`. Any
        // step that moves the wall clock moves all three alike, so none of them ever disagrees
        // with the others.
        cycle.SetBootClock([this] { return 1000000 + began.msecsTo(now); });
        cycle.SetAwakeClock([this] { return 1000000 + began.msecsTo(now); });
        // Stands in for the page: a wanted window marks one open, and an ended one calls
        // PoemClosed only while it is still marked open. A window the steps already closed is
        // therefore not closed a second time.
        QObject::connect(&cycle, &ReminderCycle::poemWindowWanted, &cycle,
                         [this](bool) { open = true; });
        QObject::connect(&cycle, &ReminderCycle::poemWindowEnded, &cycle,
                         [this]
                         {
                             if (open)
                             {
                                 open = false;
                                 cycle.PoemClosed();
                             }
                         });
    }

    // Steps as recording_data() tells them; what went wrong, if anything.
    QString Run(HistoryRecorder& recorder, const QString& steps)
    {
        // Steps are split on single spaces. value is whatever follows the first '=', and is empty
        // for steps that have none.
        for (const QString& step : steps.split(QLatin1Char(' ')))
        {
            const QString value = step.section(QLatin1Char('='), 1);
            // "tN" is N minutes. For example, "t13" from 09:00 fires 13 ticks and leaves the clock
            // at 09:13.
            if (step.startsWith(QLatin1Char('t')))
                for (int i = 0; i < step.mid(1).toInt(); ++i)
                {
                    // The clock moves before the tick, so each tick sees the minute that has just
                    // ended.
                    now = now.addSecs(60);
                    timer.Fire();
                }
            else if (step.startsWith(QLatin1Char('s')))
                now = now.addSecs(step.mid(1).toInt());
            // An eye break shows, ends by itself, is closed early, or goes
            // without an end of its own.
            else if (step == QLatin1String("eye"))
                recorder.OnEyeBreakStarted();
            else if (step == QLatin1String("eyeend") || step == QLatin1String("eyeesc"))
                recorder.OnEyeBreakEnded(step == QLatin1String("eyeesc"));
            else if (step == QLatin1String("eyedrop"))
                recorder.OnEyeBreakDropped();
            else if (step == QLatin1String("esc") || step == QLatin1String("close"))
            {
                // Closing while no window is open fails the whole run. A scenario whose reminder
                // never came then fails, instead of recording nothing without notice.
                if (!open)
                    return QStringLiteral("no window to close at ") + step;
                // open is cleared before PoemClosed, so the poemWindowEnded handler does not call
                // PoemClosed again.
                open = false;
                cycle.PoemClosed();
            }
            else if (step.startsWith(QLatin1String("postpone=")))
                cycle.Postpone(value.toInt());
            else if (step == QLatin1String("preview"))
                cycle.Show(true);
            else if (step.startsWith(QLatin1String("i=")))
                idle = value.toInt();
            else if (step.startsWith(QLatin1String("f=")))
                fullScreen = value == QLatin1String("1");
            else if (step.startsWith(QLatin1String("mic=")))
                microphone = value == QLatin1String("1");
            else if (step == QLatin1String("meet"))
                cycle.StartMeeting(0);
            else if (step == QLatin1String("endmeet"))
                cycle.EndMeeting();
            else if (step.startsWith(QLatin1String("hours=")))
            {
                // Starts from the current rules and changes only the working hours, so the idle
                // threshold set in the constructor stays.
                ReminderCycle::Rules rules = cycle.GetRules();
                rules.workingHours.on = true;
                // All seven day bits are set, so the hours apply on every day, as the step list in
                // recording_data says.
                rules.workingHours.days = 0x7f;
                // "hours=09:00-18:00": left(5) is "09:00", 540 minutes after midnight, and mid(6)
                // is "18:00", 1080.
                rules.workingHours.fromMinute =
                    QTime(0, 0).secsTo(QTime::fromString(value.left(5), QStringLiteral("HH:mm"))) /
                    60;
                rules.workingHours.toMinute =
                    QTime(0, 0).secsTo(QTime::fromString(value.mid(6), QStringLiteral("HH:mm"))) /
                    60;
                cycle.SetRules(rules);
            }
            else if (step.startsWith(QLatin1String("interval=")))
                cycle.SetTimesSource(
                    [interval = value.toInt()] {
                        // The new interval is captured by value, because the step string does not
                        // outlive the loop; the life stays 3 minutes.
                        return ReminderCycle::Times{interval, 3};
                    });
            else if (step.startsWith(QLatin1String("pause=")))
                cycle.Pause(value.toInt());
            else if (step == QLatin1String("resume"))
                cycle.Resume();
            else if (step == QLatin1String("off") || step == QLatin1String("on"))
                recorder.SetEnabled(step == QLatin1String("on"));
            else
                return QStringLiteral("unknown step ") + step;
        }
        // An empty string means that every step was known and carried out.
        return QString();
    }

    // Declared before `cycle` because the cycle is built with &timer, and members are initialised
    // in declaration order.
    FakeMinuteTimer timer;
    ReminderCycle cycle;
    // The wall clock that the cycle and the recorder read; only "t" and "s" steps move it.
    QDateTime now;
    const QDateTime began;
    // Starts at 0 idle minutes, so the user is at the computer until an "i=" step says otherwise.
    std::optional<int> idle = 0;
    bool fullScreen = false;
    bool microphone = false;
    // Whether the scenario believes a poem window is shown. "esc" and "close" check it, and so
    // does the poemWindowEnded handler.
    bool open = false;
};
} // namespace

class TestHistory : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void recording_data();
    void recording();
    void splitAtMidnight_data();
    void splitAtMidnight();
    void oldRowsGoWhenOpened_data();
    void oldRowsGoWhenOpened();
    void clockAheadPrunesNothingNew_data();
    void clockAheadPrunesNothingNew();
    void damagedFileIsKeptAside_data();
    void damagedFileIsKeptAside();
    void everyBackupIsKept();
    void damagedPageCostsOnlyItsRows_data();
    void damagedPageCostsOnlyItsRows();
    void tableNotOursIsKeptAside_data();
    void tableNotOursIsKeptAside();
#if !defined(_WIN32) // POSIX modes
    void filesAreMadePrivate_data();
    void filesAreMadePrivate();
#endif
    void sizeBound_data();
    void sizeBound();
    void newerSchemaIsLeftAlone();
    void fileOfAnEarlierKindrestTakesEyeBreaks();
    void lockedFileCostsTheEventOnly_data();
    void lockedFileCostsTheEventOnly();
#if !defined(_WIN32) // mounts of a small disk, a file-size limit
    void readOnlyFolderCostsALogLine();
    void fullDiskLosesOnlyTheEventBeingWritten();
    void fileThatCannotBeginIsNotLeft_data();
    void fileThatCannotBeginIsNotLeft();
#endif
    void killedWriterKeepsEveryCommittedEvent();
    void historyCommandReadsPastAKilledWriter();
    void crashLosesAtMostAMinute_data();
    void crashLosesAtMostAMinute();
    void floodIsWrittenAtTheTick();
    void spanWrittenAgainReplacesItsRows();
    void fileChangedBetweenWrites_data();
    void fileChangedBetweenWrites();
    void clearEmptiesAndOffStopsRecording();
    void nothingOpensBeforeTheFirstEvent();
    void weekBars_data();
    void weekBars();
    void totalsSentence_data();
    void totalsSentence();
    void historyCommand_data();
    void historyCommand();
    void historyCommandOptions_data();
    void historyCommandOptions();
};

// QTest runs this before each test function. It removes the scratch history, the store's default
// file (which the command tests use), each one's journal, and every backup number from 0 to
// kMaxBackups with its journal, so no test reads what an earlier one left.
void TestHistory::init()
{
    const std::string path = HistoryPath();
    for (const std::string& name :
         {path, path + "-journal", HistoryStore::FilePath(), HistoryStore::FilePath() + "-journal"})
        QFile::remove(QString::fromStdString(name));
    for (int number = 0; number <= HistoryStore::kMaxBackups; ++number)
    {
        const std::string backup = HistoryStore::BackupPath(path, number);
        QFile::remove(QString::fromStdString(backup));
        QFile::remove(QString::fromStdString(backup + "-journal"));
    }
}

void TestHistory::recording_data()
{
    // Interval 10, life 3, natural break after 5 idle minutes. Steps: "tN" N
    // ticks, a minute each; "sN" N seconds without a tick; "esc" the window
    // closed at once; "postpone=M"; "preview" and "close" of a preview;
    // "i=M" idle minutes from now on; "f=1"/"f=0" a full-screen window;
    // "pause=M", "resume"; "mic=1"/"mic=0" the microphone in use; "meet" a
    // meeting until ended, "endmeet"; "hours=HH:mm-HH:mm" working hours, every
    // day; "interval=M"; "off"/"on" the history's switch. The recorder
    // ends after the steps, which writes what is still open.
    QTest::addColumn<QString>("start"); // HH:mm on kDay
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("days");

    // Trace: the 10th tick reaches 09:10, where the reminder comes and the 600 active seconds end.
    // The reminder runs its 3 minutes to 09:13 and is completed, and the 13th tick is that same
    // minute, so nothing stays open for the recorder's end.
    QTest::newRow("a reminder left to run") << "09:00"
                                            << "t13"
                                            << "active 09:00:00 600; completed 09:10:00 180"
                                            << "2026-12-15 1/1/0/0 nb=0,0 p=0 a=10";
    // t11 reaches 09:11 and s20 reaches 09:11:20, so the reminder shown at 09:10 is closed 80
    // seconds into its life.
    QTest::newRow("one closed by Escape") << "09:00"
                                          << "t11 s20 esc"
                                          << "active 09:00:00 600; closed_early 09:10:00 80"
                                          << "2026-12-15 1/0/1/0 nb=0,0 p=0 a=10";
    // The reminder is postponed at 09:11, one minute into its life, so the postponed row has 60
    // seconds. The 5 ticks after it are active, and the day's active time is 10 + 5 = 15 minutes.
    QTest::newRow("one postponed, and back")
        << "09:00"
        << "t11 postpone=5 t5"
        << "active 09:00:00 600; postponed 09:10:00 60; active 09:11:00 300"
        << "2026-12-15 1/0/0/1 nb=0,0 p=0 a=15";
    // The preview does not stop the count of minutes at the computer, so the active run covers all
    // 5 minutes, and no reminder is counted.
    QTest::newRow("a preview is no break") << "09:00"
                                           << "t3 preview s30 close t2"
                                           << "active 09:00:00 300; preview 09:03:00 30"
                                           << "2026-12-15 0/0/0/0 nb=0,0 p=0 a=5";
    // Trace: after t6 the clock is at 09:06. With i=5, the 09:07 tick sees five idle minutes and
    // dates the break from 09:02. With i=0, the 09:08 tick ends it after 360 seconds, and the
    // active count starts again, so no reminder comes at 09:10.
    QTest::newRow("a natural break")
        << "09:00"
        << "t6 i=5 t1 i=0 t3"
        << "active 09:00:00 120; natural_break 09:02:00 360; active 09:08:00 120"
        << "2026-12-15 0/0/0/0 nb=1,6 p=0 a=4";
    // The break from 23:41 is cut at midnight: 1140 seconds on kDay and 60 continued on the next
    // day. It counts as one natural break, on the day it began.
    QTest::newRow("a natural break over midnight")
        << "23:40"
        << "t5 i=5 t1 i=20 t14 i=0 t1 t2"
        << "active 23:40:00 60; natural_break 23:41:00 1140; natural_break 2026-12-16 00:00:00+ "
           "60; active 2026-12-16 00:01:00 120"
        << "2026-12-15 0/0/0/0 nb=1,19 p=0 a=1; 2026-12-16 0/0/0/0 nb=0,1 p=0 a=2";
    QTest::newRow("a pause and its length") << "09:00"
                                            << "t2 pause=30 t30"
                                            << "active 09:00:00 120; pause 09:02:00 1800; "
                                               "active 09:31:00 60"
                                            << "2026-12-15 0/0/0/0 nb=0,0 p=30 a=3";
    // The pause is never resumed, so the recorder's end writes it as it stands: 50 ticks, 3000
    // seconds.
    QTest::newRow("a pause until resumed, open at the end")
        << "09:00"
        << "t1 pause=0 t50"
        << "active 09:00:00 60; pause 09:01:00 3000"
        << "2026-12-15 0/0/0/0 nb=0,0 p=50 a=1";
    // A pause or meeting that starts and ends at the same moment leaves no row. The active run is
    // still cut there, into 120 and 60 seconds.
    QTest::newRow("a pause or a meeting of no length is none")
        << "09:00"
        << "t2 pause=0 resume meet endmeet t1"
        << "active 09:00:00 120; active 09:02:00 60"
        << "2026-12-15 0/0/0/0 nb=0,0 p=0 a=3";
    // A pause taken while the reminder is shown ends the reminder as closed early, after 60
    // seconds; the pause itself lasts 2 minutes.
    QTest::newRow("a pause takes the reminder away")
        << "09:00"
        << "t11 pause=0 t2 resume"
        << "active 09:00:00 600; closed_early 09:10:00 60; pause 09:11:00 120"
        << "2026-12-15 1/0/1/0 nb=0,0 p=2 a=10";
    // The full-screen window holds the reminder that was due at 09:10. After f=0, the 09:13 tick
    // ends the 180-second hold, and the reminder then runs its full life.
    QTest::newRow("a hold and its reason")
        << "09:00"
        << "f=1 t12 f=0 t4"
        << "active 09:00:00 600; hold 09:10:00 180 full_screen; completed 09:13:00 180"
        << "2026-12-15 1/1/0/0 nb=0,0 p=0 a=10";
    QTest::newRow("a hold for the microphone")
        << "09:00"
        << "mic=1 t12 mic=0 t4"
        << "active 09:00:00 600; hold 09:10:00 180 microphone; completed 09:13:00 180"
        << "2026-12-15 1/1/0/0 nb=0,0 p=0 a=10";
    // A meeting holds from its start, beside a hold that begins in it.
    QTest::newRow("a meeting, and a full-screen window in it")
        << "09:00"
        << "t3 meet t9 f=1 endmeet t2 f=0 t4"
        << "active 09:00:00 600; hold 09:03:00 540 meeting; hold 09:13:00 120 full_screen; "
           "completed 09:15:00 180"
        << "2026-12-15 1/1/0/0 nb=0,0 p=0 a=10";
    // The meeting is still on when the recorder ends, so its hold is written up to the last tick:
    // 300 seconds.
    QTest::newRow("a meeting still on at the end")
        << "09:00"
        << "t2 meet t5"
        << "active 09:00:00 420; hold 09:02:00 300 meeting"
        << "2026-12-15 0/0/0/0 nb=0,0 p=0 a=7";
    // The natural break stops at 18:00, where the working hours end (540 seconds from 17:51), and
    // the time after it is a hold whose reason is the working hours.
    QTest::newRow("a natural break ends where time off begins")
        << "17:50"
        << "hours=09:00-18:00 t5 i=5 t1 t10 i=0 t3"
        << "active 17:50:00 60; natural_break 17:51:00 540; hold 18:00:00 540 "
           "outside_working_hours"
        << "2026-12-15 0/0/0/0 nb=1,9 p=0 a=1";
    // The hold outside working hours is cut at midnight like any other row: 21600 seconds on kDay
    // and 32400 continued on the next day.
    QTest::newRow("the minutes before and after a night off")
        << "17:57"
        << "hours=09:00-18:00 t2 t900 t2"
        << "active 17:57:00 120; hold 18:00:00 21600 outside_working_hours; hold 2026-12-16 "
           "00:00:00+ 32400 outside_working_hours; active 2026-12-16 08:59:00 120"
        << "2026-12-15 0/0/0/0 nb=0,0 p=0 a=2; 2026-12-16 0/0/0/0 nb=0,0 p=0 a=2";
    // Eye breaks come from the recorder's own calls, not from the cycle, so they sit beside the
    // active run without cutting it; the day shows e=2/1.
    QTest::newRow("an eye break, and one closed early")
        << "09:00"
        << "t3 eye s20 eyeend t2 eye s5 eyeesc t1"
        << "active 09:00:00 360; eye_break 09:03:00 20; eye_break_closed_early 09:05:20 5"
        << "2026-12-15 0/0/0/0 nb=0,0 p=0 a=6 e=2/1";
    // The eye break from 23:59:50 is cut into 10 + 10 seconds but counts once, on the day it began
    // (e=1/0); the next day shows no eye-break part.
    QTest::newRow("an eye break over midnight counts once")
        << "23:55"
        << "t4 s50 eye s20 eyeend t2"
        << "active 23:55:00 300; eye_break 23:59:50 10; eye_break 2026-12-16 00:00:00+ 10; "
           "active 2026-12-16 00:00:00+ 60"
        << "2026-12-15 0/0/0/0 nb=0,0 p=0 a=5 e=1/0; 2026-12-16 0/0/0/0 nb=0,0 p=0 a=1";
    // An eye break dropped for a reminder leaves no row of its own.
    QTest::newRow("one a reminder drops is none")
        << "09:00"
        << "t9 s30 eye t1 eyedrop t3"
        << "active 09:00:00 600; completed 09:10:30 180"
        << "2026-12-15 1/1/0/0 nb=0,0 p=0 a=10";
    // Switched off before anything happens, so no file is made and both the rows and the days are
    // empty.
    QTest::newRow("switched off: nothing") << "09:00"
                                           << "off t13 t13 eye s20 eyeend"
                                           << ""
                                           << "";
    // The five minutes before "off" are not written. "on" starts a fresh active run at 09:06,
    // which the 09:10 reminder ends after 240 seconds.
    QTest::newRow("off and on again: from then on")
        << "09:00"
        << "t5 off t1 on t17"
        << "active 09:06:00 240; completed 09:10:00 180; active 09:13:00 600"
        << "2026-12-15 1/1/0/0 nb=0,0 p=0 a=14";
}

void TestHistory::recording()
{
    QFETCH(QString, start);
    QFETCH(QString, steps);
    QFETCH(QString, rows);
    QFETCH(QString, days);

    const std::string path = HistoryPath();
    QStringList problems;
    {
        Scenario scenario(start);
        // The recorder lives in the inner scope, so its destructor writes whatever is still open
        // before the file is read below.
        HistoryRecorder recorder(
            scenario.cycle, [&] { return scenario.now; }, path);
        connect(&recorder, &HistoryRecorder::problem, this,
                [&](const QString& line) { problems << line; });
        const QString failure = scenario.Run(recorder, steps);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
    // Any problem the recorder signals, such as a failed write, fails the case even when the rows
    // happen to match.
    QCOMPARE(problems, QStringList());
    QCOMPARE(Describe(RowsOf(path)), rows);
    QCOMPARE(Describe(DaysOf(path)), days);
}

void TestHistory::splitAtMidnight_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<QString>("rows");

    const QDateTime evening(kDay, QTime(23, 0));
    QTest::newRow("within the day") << evening << evening.addSecs(3599) << "pause 23:00:00 3599";
    QTest::newRow("ends at midnight exactly")
        << evening << evening.addSecs(3600) << "pause 23:00:00 3600";
    // 3601 seconds from 23:00 give 3600 on kDay and 1 continued on the next day.
    QTest::newRow("a second past midnight")
        << evening << evening.addSecs(3601) << "pause 23:00:00 3600; pause 2026-12-16 00:00:00+ 1";
    QTest::newRow("over two midnights")
        << evening << evening.addSecs(3600 + 86400 + 60)
        << "pause 23:00:00 3600; pause 2026-12-16 00:00:00+ 86400; pause 2026-12-17 00:00:00+ 60";
    // An end before the start gives a single row of 0 seconds, not a negative length.
    QTest::newRow("an end before the start")
        << evening << evening.addSecs(-600) << "pause 23:00:00 0";
}

void TestHistory::splitAtMidnight()
{
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, end);
    QFETCH(QString, rows);
    QCOMPARE(Describe(SplitAtMidnight(HistoryKind::Pause, start, end)), rows);
}

void TestHistory::oldRowsGoWhenOpened_data()
{
    QTest::addColumn<int>("daysOld");
    QTest::addColumn<int>("secondsMore"); // older still by that much
    QTest::addColumn<bool>("kept");

    // Rows are kept up to exactly 400 days older than the clock at opening and removed one second
    // past that.
    QTest::newRow("yesterday") << 1 << 0 << true;
    QTest::newRow("exactly 400 days") << 400 << 0 << true;
    QTest::newRow("400 days and a second") << 400 << 1 << false;
    QTest::newRow("401 days") << 401 << 0 << false;
}

void TestHistory::oldRowsGoWhenOpened()
{
    QFETCH(int, daysOld);
    QFETCH(int, secondsMore);
    QFETCH(bool, kept);

    const std::string path = HistoryPath();
    const QDateTime now(kDay, QTime(12, 0));
    {
        HistoryStore store(path);
        // The first opening is made as of the old row's day, when nothing is old yet, so the row
        // is written and kept. Only the second opening, as of now, can remove it.
        QCOMPARE(store.Open(now.addDays(-daysOld)), HistoryStore::OpenStatus::Ready);
        QVERIFY(store.Add(
            {Row(now.addDays(-daysOld).addSecs(-secondsMore), HistoryKind::Completed, 180),
             Row(now, HistoryKind::Completed, 180)}));
    }
    HistoryStore store(path);
    QCOMPARE(store.Open(now), HistoryStore::OpenStatus::Ready);
    std::vector<HistoryRow> rows;
    QVERIFY(store.ReadRows(QDate(2000, 1, 1), QDate(2100, 1, 1), rows));
    // The row written at `now` always stays, so the count is 2 when the old row is kept and 1 when
    // it is removed.
    QCOMPARE(int(rows.size()), kept ? 2 : 1);
}

void TestHistory::clockAheadPrunesNothingNew_data()
{
    // Days after kDay: of the rows written, of the clock at the next opening,
    // of the rows still there after it.
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("clock");
    QTest::addColumn<QString>("kept");

    // With the clock 800 days ahead, even the -399 row stays: nothing is removed merely because
    // the clock runs far ahead.
    QTest::newRow("the clock 800 days ahead") << "-399 -100 0" << 800 << "-399 -100 0";
    // Rows go when they are more than 400 days older than the newest row. -401 goes, while -5
    // stays although it is 805 days behind the clock.
    QTest::newRow("400 days before the newest row, whatever the clock")
        << "-401 -5 0" << 800 << "-5 0";
    // The newest row is the one dated 30 days ahead, so -401 goes, both by the clock and by that
    // row.
    QTest::newRow("rows dated after now stay") << "-401 0 30" << 0 << "0 30";
    QTest::newRow("the clock behind") << "-350 0" << -100 << "-350 0";
}

void TestHistory::clockAheadPrunesNothingNew()
{
    QFETCH(QString, written);
    QFETCH(int, clock);
    QFETCH(QString, kept);

    const std::string path = HistoryPath();
    const QDateTime noon(kDay, QTime(12, 0));
    std::vector<HistoryRow> rows;
    for (const QString& day : written.split(' '))
        rows.push_back(Row(noon.addDays(day.toInt()), HistoryKind::Completed, 180));
    {
        HistoryStore store(path);
        // Opened as of the oldest row, so writing them prunes nothing.
        QCOMPARE(store.Open(rows.front().at), HistoryStore::OpenStatus::Ready);
        QVERIFY(store.Add(rows));
    }
    HistoryStore store(path);
    QCOMPARE(store.Open(noon.addDays(clock)), HistoryStore::OpenStatus::Ready);
    // The vector that held the written rows receives what is read back.
    QVERIFY(store.ReadRows(QDate(2000, 1, 1), QDate(2100, 1, 1), rows));
    QStringList days;
    for (const HistoryRow& row : rows)
        days << QString::number(kDay.daysTo(row.at.date()));
    QCOMPARE(days.join(' '), kept);
}

void TestHistory::damagedFileIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("kind"); // "file", "folder", "link"

    QTest::newRow("garbage") << QByteArray("this is no database at all, not even close") << "file";
    // Starts with SQLite's header string and its terminating zero, then 4096 bytes of 0xff, so the
    // file claims to be a database but cannot be read as one.
    QByteArray header("SQLite format 3");
    header.append('\0');
    header.append(QByteArray(4096, '\xff'));
    QTest::newRow("a broken header") << header << "file";
    // Garbage that has a journal beside it; the journal must not be played into the new file.
    QTest::newRow("garbage with a journal") << QByteArray("no database") << "file+journal";
    QTest::newRow("a folder in its place") << QByteArray() << "folder";
#if !defined(_WIN32) // links
    QTest::newRow("a link in its place") << QByteArray() << "link";
#endif
}

void TestHistory::damagedFileIsKeptAside()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, kind);

    const std::string path = HistoryPath();
    const QString file = QString::fromStdString(path);
    const QString target = ProgramFile(QStringLiteral("elsewhere.txt"));
    QFile::remove(target);
    // Three things can stand where the history should be: the given bytes, a folder, or a link to
    // a file outside.
    if (kind.startsWith("file"))
        QVERIFY(testfiles::Write(path, bytes));
    else if (kind == "folder")
        QVERIFY(QDir().mkpath(file));
    else
    {
        QVERIFY(testfiles::Write(target, "not the history's"));
        // The link points at a file that holds text of its own, so the test can show that nothing
        // is written through the link.
        QVERIFY(QFile::link(target, file));
    }
    // A journal left by the damaged file must not be played into the new one.
    const QString journal = file + QStringLiteral("-journal");
    // Filler bytes in the journal's place, as a damaged history might leave behind.
    if (kind == "file+journal")
        QVERIFY(testfiles::Write(journal, QByteArray(4096, '\x5a')));

    FakeMinuteTimer timer;
    ReminderCycle cycle(&timer);
    QDateTime now(kDay, QTime(9, 0));
    QStringList problems;
    {
        HistoryRecorder recorder(
            cycle, [&] { return now; }, path);
        connect(&recorder, &HistoryRecorder::problem, this,
                [&](const QString& line) { problems << line; });
        // A preview shown and closed 5 seconds later is the first event, so the recorder opens the
        // file only here, finds it damaged and sets it aside.
        cycle.Show(true);
        now = now.addSecs(5);
        cycle.PoemClosed();
    }
    // Exactly one problem is reported, and it must say "damaged" and name the backup, so the user
    // learns where the old file went.
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems[0].contains("damaged") && problems[0].contains("History.sqlite.bak"),
             qPrintable(problems[0]));
    // The new file holds only the preview; nothing from the damaged one is carried in.
    QCOMPARE(Describe(RowsOf(path)), QStringLiteral("preview 09:00:00 5"));
    const QFileInfo backup(file + QStringLiteral(".bak"));
    // None is left beside the new one (SQLite drops one it cannot read, or it
    // went with the damaged file).
    QVERIFY(!QFile::exists(journal));
    // The backup keeps the damaged bytes unchanged, a folder is moved aside as a folder, and a
    // link is moved as a link, with its target's text untouched.
    if (kind.startsWith("file"))
        QCOMPARE(testfiles::Read(file + QStringLiteral(".bak")), bytes);
    else if (kind == "folder")
        QVERIFY(backup.isDir());
    else
    {
        QVERIFY(backup.isSymLink());
        QCOMPARE(testfiles::Read(target), QByteArray("not the history's"));
    }
    // A folder backup is removed here, because init removes only files.
    if (backup.isDir())
        QVERIFY(QDir(backup.filePath()).removeRecursively());
}

void TestHistory::everyBackupIsKept()
{
    // The file set aside first is the real history, large; those damaged
    // after it are small. Each has its number first.
    const std::string path = HistoryPath();
    const QDateTime now(kDay, QTime(9, 0));
    // Two more damaged files than the bound, so the bound is passed twice.
    const int damaged = HistoryStore::kMaxBackups + 2;
    // Each round writes a fresh damaged file whose text starts with its number and sets it aside
    // by opening it. Only the first is padded to 64 KiB, which makes it the large one.
    for (int n = 1; n <= damaged; ++n)
    {
        QByteArray bytes = QByteArray::number(n) + " damaged ";
        if (n == 1)
            bytes.append(QByteArray(64 * 1024, 'h'));
        QVERIFY(testfiles::Write(path, bytes));
        HistoryStore store(path);
        QCOMPARE(store.Open(now), HistoryStore::OpenStatus::DamagedKeptAsBackup);
    }
    // The newest as .bak and older ones after it; beyond the bound the
    // smallest, oldest went, never the large first one.
    QStringList expected;
    // Example, for a bound of 3: damaged is 5, this loop gives "5" and "4", "1" follows, and the
    // last slot is "-". Backups 2 and 3, small and old, were the ones removed.
    for (int n = damaged; n > damaged - HistoryStore::kMaxBackups + 1; --n)
        expected << QString::number(n);
    expected << "1"
             << "-";
    QStringList kept;
    for (int number = 0; number <= HistoryStore::kMaxBackups; ++number)
    {
        const QByteArray bytes = testfiles::Read(HistoryStore::BackupPath(path, number));
        // Each backup number is read for the first word of its text, with "-" where no backup
        // exists, so the order of the list shows which file sits at which number.
        kept << (bytes.isEmpty() ? QStringLiteral("-") : QString::fromLatin1(bytes.split(' ')[0]));
    }
    QCOMPARE(kept, expected);
}

void TestHistory::damagedPageCostsOnlyItsRows_data()
{
    QTest::addColumn<int>("pageType");  // the first byte of the page spoilt
    QTest::addColumn<bool>("rowsOnIt"); // lost with it

    // 0x0d is SQLite's type byte for a table b-tree leaf, which holds the rows; 0x0a is the one
    // for an index b-tree leaf, which holds no row data.
    QTest::newRow("a page of the table") << 0x0d << true;
    QTest::newRow("a page of an index") << 0x0a << false;
}

void TestHistory::damagedPageCostsOnlyItsRows()
{
    QFETCH(int, pageType);
    QFETCH(bool, rowsOnIt);

    const std::string path = HistoryPath();
    const QDateTime now(kDay, QTime(9, 0));
    // 3000 rows, so that both the table and its index span many pages.
    const int written = 3000;
    {
        std::vector<HistoryRow> rows;
        // The kinds alternate and seconds equals the index, so each row read back shows which row
        // it was and whether its neighbours are missing.
        for (int i = 0; i < written; ++i)
            rows.push_back(
                Row(now.addSecs(i), i % 2 ? HistoryKind::Postponed : HistoryKind::Completed, i));
        HistoryStore store(path);
        QCOMPARE(store.Open(now), HistoryStore::OpenStatus::Ready);
        QVERIFY(store.Add(rows));
    }
    // A page of that kind in the middle of the file, its cells counted and
    // overwritten.
    QByteArray bytes = testfiles::Read(path);
    // SQLite's file header stores the page size big-endian in bytes 16 and 17.
    const int pageSize = (uchar(bytes[16]) << 8) | uchar(bytes[17]);
    QList<int> pages;
    // The scan starts at page index 1, because page 0 begins with the 100-byte file header instead
    // of a page-type byte.
    for (int page = 1; page < bytes.size() / pageSize; ++page)
        if (uchar(bytes[page * pageSize]) == pageType)
            pages << page;
    // At least three pages of the kind are needed, so that the one spoilt is neither the first nor
    // the last.
    QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
    const int spoilt = pages[pages.size() / 2] * pageSize;
    // Bytes 3 and 4 of a b-tree page header hold the page's cell count, big-endian; on a table
    // leaf, that is the number of rows the page holds.
    const int cells = (uchar(bytes[spoilt + 3]) << 8) | uchar(bytes[spoilt + 4]);
    bytes.replace(spoilt, pageSize, QByteArray(pageSize, '\xff'));
    QVERIFY(testfiles::Write(path, bytes));

    HistoryStore store(path);
    std::string error;
    // The damaged file is set aside, and the error says that rows were carried over into the new
    // one.
    QCOMPARE(store.Open(now, &error), HistoryStore::OpenStatus::DamagedKeptAsBackup);
    QVERIFY2(error.find("carried over") != std::string::npos, error.c_str());
    // Backup 0 holds the spoilt file byte for byte, so nothing is lost from it.
    QCOMPARE(testfiles::Read(HistoryStore::BackupPath(path, 0)), bytes);
    std::vector<HistoryRow> rows;
    QVERIFY(store.ReadRows(QDate(2000, 1, 1), QDate(2100, 1, 1), rows));
    // Every row as written, but for one run of those on the page spoilt.
    QCOMPARE(int(rows.size()), written - (rowsOnIt ? cells : 0));
    // Walks the rows in order. Each one's seconds should follow the previous row's; a jump is
    // allowed only once, only for a table page, and only by exactly `cells`. Example: with 40
    // cells holding rows 1200 to 1239, the rows read go 1199, then 1240.
    qint64 expected = 0;
    int gaps = 0;
    for (const HistoryRow& row : rows)
    {
        if (row.seconds != expected)
        {
            ++gaps;
            QCOMPARE(row.seconds, expected + cells);
            expected = row.seconds;
        }
        // Each row kept must have its own time and kind back, not merely the right count.
        QCOMPARE(row.at, now.addSecs(row.seconds));
        QCOMPARE(row.kind, row.seconds % 2 ? HistoryKind::Postponed : HistoryKind::Completed);
        ++expected;
    }
    QCOMPARE(gaps, rowsOnIt ? 1 : 0);
}

void TestHistory::tableNotOursIsKeptAside_data()
{
    // Run in a file that says it holds the schema of this Kindrest.
    QTest::addColumn<QString>("schema");
    QTest::addColumn<bool>("ours");

    // The columns that the store's own events table has; each case below adds to them, leaves some
    // out, or hides them behind a view.
    const QString columns = "id INTEGER PRIMARY KEY, at INTEGER NOT NULL, day TEXT NOT NULL, "
                            "kind TEXT NOT NULL, seconds INTEGER NOT NULL DEFAULT 0, "
                            "continued INTEGER NOT NULL DEFAULT 0";
    QTest::newRow("no events table") << "CREATE TABLE other (x)" << false;
    QTest::newRow("a column missing") << "CREATE TABLE events (" + columns + ")" << false;
    // An extra NOT NULL column with no default would make the store's inserts fail, so the table
    // is not taken as the store's own.
    QTest::newRow("a column more that needs a value")
        << "CREATE TABLE events (" + columns + ", reason TEXT, owner TEXT NOT NULL)" << false;
    QTest::newRow("a view") << "CREATE TABLE t (" + columns +
                                   ", reason TEXT); CREATE VIEW events AS SELECT * FROM t"
                            << false;
    // An extra column that has a default takes the store's inserts unchanged, so the table is used
    // as it is.
    QTest::newRow("ours, with a column more that has a default")
        << "CREATE TABLE events (" + columns + ", reason TEXT, note TEXT NOT NULL DEFAULT '')"
        << true;
}

void TestHistory::tableNotOursIsKeptAside()
{
    QFETCH(QString, schema);
    QFETCH(bool, ours);

    const std::string path = HistoryPath();
    {
        // The connection lives only in this scope; removeDatabase comes after the scope closes,
        // because it expects no QSqlDatabase object still using the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "schema");
        db.setDatabaseName(QString::fromStdString(path));
        QVERIFY(db.open());
        // Statements are split on "; ", and user_version is set to 1 so that the file claims to
        // hold the current schema. Splitting works because no statement here contains "; " inside
        // it.
        for (const QString& statement : (schema + "; PRAGMA user_version = 1").split("; "))
            QVERIFY2(QSqlQuery(db).exec(statement), qPrintable(statement));
        db.close();
    }
    QSqlDatabase::removeDatabase("schema");

    const QDateTime now(kDay, QTime(9, 0));
    HistoryStore store(path);
    std::string error;
    QCOMPARE(store.Open(now, &error), ours ? HistoryStore::OpenStatus::Ready
                                           : HistoryStore::OpenStatus::DamagedKeptAsBackup);
    // A backup exists exactly when the table was not taken as the store's own.
    QCOMPARE(QFile::exists(QString::fromStdString(HistoryStore::BackupPath(path, 0))), !ours);
    // And the events are written from then on.
    QVERIFY2(store.Add({Row(now, HistoryKind::Completed, 180)}, &error), error.c_str());
    // Closed before RowsOf opens the file a second time.
    store.Close();
    QCOMPARE(Describe(RowsOf(path)), QStringLiteral("completed 09:00:00 180"));
}

#if !defined(_WIN32)
void TestHistory::filesAreMadePrivate_data()
{
    QTest::addColumn<bool>("damaged");

    QTest::newRow("a history restored with 0644") << false;
    QTest::newRow("a damaged one with 0644, set aside") << true;
}

void TestHistory::filesAreMadePrivate()
{
    QFETCH(bool, damaged);

    const std::string path = HistoryPath();
    const QString file = QString::fromStdString(path);
    const QDateTime now(kDay, QTime(9, 0));
    if (damaged)
        QVERIFY(testfiles::Write(path, "no database"));
    else
        QVERIFY(OneReminderIn(path, now));
    // 0644 imitates a history restored from elsewhere with loose permissions.
    QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ReadGroup | QFileDevice::ReadOther));
    QCOMPARE(ModeOf(file), 0644);

    HistoryStore store(path);
    QCOMPARE(store.Open(now), damaged ? HistoryStore::OpenStatus::DamagedKeptAsBackup
                                      : HistoryStore::OpenStatus::Ready);
    // Opening sets the file to 0600 whether it was kept or replaced, and a set-aside file gets
    // 0600 too.
    QCOMPARE(ModeOf(file), 0600);
    if (damaged)
        QCOMPARE(ModeOf(QString::fromStdString(HistoryStore::BackupPath(path, 0))), 0600);
}

#endif

void TestHistory::sizeBound_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("keptAside");

    QTest::newRow("at the bound") << HistoryStore::kMaxBytes << false;
    QTest::newRow("a byte past it") << HistoryStore::kMaxBytes + 1 << true;
}

void TestHistory::sizeBound()
{
    QFETCH(qint64, size);
    QFETCH(bool, keptAside);

    // A sound history grown to that size (sparse: the tail is a hole).
    const std::string path = HistoryPath();
    const QDateTime now(kDay, QTime(9, 0));
    QVERIFY(OneReminderIn(path, now));
    // Growing the file leaves a hole at its tail, so the test reaches kMaxBytes without writing
    // that much; the database at the file's start stays sound.
    QVERIFY(QFile::resize(QString::fromStdString(path), size));

    HistoryStore store(path);
    std::string error;
    QCOMPARE(store.Open(now, &error), keptAside ? HistoryStore::OpenStatus::DamagedKeptAsBackup
                                                : HistoryStore::OpenStatus::Ready);
    QCOMPARE(QFile::exists(QString::fromStdString(path) + ".bak"), keptAside);
    // A file one byte over the bound is set aside although it is sound, and the reason given is
    // its size.
    if (keptAside)
        QVERIFY2(error == "too large", error.c_str());
    std::vector<HistoryRow> rows;
    // After being set aside, the history is a new, empty file, so kDay has no rows.
    QVERIFY(store.ReadRows(kDay, kDay, rows));
    QCOMPARE(int(rows.size()), keptAside ? 0 : 1);
}

void TestHistory::fileOfAnEarlierKindrestTakesEyeBreaks()
{
    // Made by the Kindrest before eye breaks: a reminder taken, one closed
    // early, a natural break and 40 minutes at the computer on 2026-12-14.
    const std::string path = HistoryPath();
    // KINDREST_TEST_DATA names the folder with the test's own fixtures; the copy goes to the
    // scratch path that init clears.
    QVERIFY(QFile::copy(QStringLiteral(KINDREST_TEST_DATA "/History_before_eye_breaks.sqlite"),
                        QString::fromStdString(path)));
    // Owner read and write are set, so the copy can be opened for writing whatever permissions it
    // came with.
    QFile::setPermissions(QString::fromStdString(path),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    {
        HistoryStore store(path);
        QCOMPARE(store.Open(QDateTime(kDay, QTime(9, 0))), HistoryStore::OpenStatus::Ready);
        // One eye break the day before and one closed early on kDay, written into the old file.
        QVERIFY(store.Add({Row(QDateTime(kDay.addDays(-1), QTime(14, 0)), HistoryKind::EyeBreak, 20),
                           Row(QDateTime(kDay, QTime(9, 20)), HistoryKind::EyeBreakClosedEarly, 6)}));
    }
    // Taken as it is: no backup, the same schema, every old row still there.
    QVERIFY(!QFileInfo::exists(QString::fromStdString(HistoryStore::BackupPath(path, 0))));
    // The old days keep their sums, and each day gains its eye-break part.
    QCOMPARE(Describe(DaysOf(path)), QStringLiteral("2026-12-14 2/1/1/0 nb=1,10 p=0 a=40 e=1/0; "
                                                    "2026-12-15 0/0/0/0 nb=0,0 p=0 a=0 e=1/1"));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
    db.setDatabaseName(QString::fromStdString(path));
    QVERIFY(db.open());
    {
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("PRAGMA user_version")) && query.next());
        // Opening raised the file's user_version to the current schema, in place and without a
        // backup.
        QCOMPARE(query.value(0).toInt(), HistoryStore::kSchemaVersion);
        QVERIFY(query.exec(QStringLiteral("SELECT kind FROM events ORDER BY id")));
        QStringList kinds;
        while (query.next())
            kinds << query.value(0).toString();
        // The old kinds stay in id order, and the two new rows follow them.
        QCOMPARE(kinds, (QStringList{"active", "completed", "closed_early", "natural_break",
                                     "eye_break", "eye_break_closed_early"}));
    }
    // Close, drop the handle, then remove the connection, in that order, so that removeDatabase
    // finds nothing still using it.
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("old"));
}

void TestHistory::newerSchemaIsLeftAlone()
{
    const std::string path = HistoryPath();
    {
        HistoryStore store(path);
        QCOMPARE(store.Open(QDateTime(kDay, QTime(9, 0))), HistoryStore::OpenStatus::Ready);
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "newer");
        db.setDatabaseName(QString::fromStdString(path));
        QVERIFY(db.open());
        // A user_version higher than the store's own marks the file as made by a later schema.
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 2")));
        db.close();
    }
    QSqlDatabase::removeDatabase("newer");
    const QByteArray before = testfiles::Read(path);

    HistoryStore store(path);
    std::string error;
    // Failed, not set aside: the file belongs to a later version and is not taken for a damaged
    // one.
    QCOMPARE(store.Open(QDateTime(kDay, QTime(9, 0)), &error), HistoryStore::OpenStatus::Failed);
    QVERIFY2(QString::fromStdString(error).contains("newer"), error.c_str());
    // Not a single byte of it was changed.
    QCOMPARE(testfiles::Read(path), before);
    QVERIFY(!QFile::exists(QString::fromStdString(path) + ".bak"));
}

void TestHistory::lockedFileCostsTheEventOnly_data()
{
    QTest::addColumn<int>("holdMs"); // how long another program holds a write transaction
    QTest::addColumn<bool>("written");

    QTest::newRow("a moment: waited for") << 50 << true;
    QTest::newRow("long: given up") << 4000 << false;
}

void TestHistory::lockedFileCostsTheEventOnly()
{
    QFETCH(int, holdMs);
    QFETCH(bool, written);

    const std::string path = HistoryPath();
    const QDateTime now(kDay, QTime(9, 0));
    QVERIFY(OneReminderIn(path, now));
    HistoryStore store(path);
    // The store is opened before the other program takes the lock, so only the Add below meets it.
    QCOMPARE(store.Open(now), HistoryStore::OpenStatus::Ready);

    // Another program takes the write lock and holds it a while.
    QProcess other;
    // This same test program, started in its --history-lock mode; main sends it to HoldWriteLock.
    other.setProgram(QCoreApplication::applicationFilePath());
    other.setArguments(
        {QStringLiteral("--history-lock"), QString::fromStdString(path), QString::number(holdMs)});
    other.start();
    // The Add below starts only after the child has printed "locked", so it always meets a held
    // lock.
    QVERIFY(other.waitForReadyRead(10000));
    QCOMPARE(other.readLine(), QByteArray("locked") + testfiles::kLineEnd);

    std::string error;
    QElapsedTimer waited;
    waited.start();
    // The time is taken around the Add alone, to measure how long it waits.
    const bool added = store.Add({Row(now.addSecs(60), HistoryKind::Postponed, 60)}, &error);
    const qint64 ms = waited.elapsed();
    QCOMPARE(added, written);
    // When the store gives up, it must have waited about the busy timeout (20 ms of slack for
    // timer granularity) and well under 2 seconds, and the error must name the lock, not damage.
    if (!written)
    {
        // Given up after the bounded wait, and a busy file is no damaged one.
        QVERIFY2(ms >= HistoryStore::kBusyTimeoutMs - 20 && ms < 2000,
                 qPrintable(QString::number(ms)));
        QVERIFY2(QString::fromStdString(error).contains("locked"), error.c_str());
    }
    // The child commits and exits 0, so the lock was real and then released.
    QVERIFY(other.waitForFinished(10000));
    QCOMPARE(other.exitCode(), 0);
    QVERIFY(!QFile::exists(QString::fromStdString(path) + ".bak"));

    // Free again: the next event is written.
    QVERIFY(store.Add({Row(now.addSecs(120), HistoryKind::ClosedEarly, 5)}, &error));
    store.Close();
    // Without the postponed row when the store gave up; with it when the short lock was waited
    // out.
    QCOMPARE(Describe(RowsOf(path)),
             QStringLiteral("completed 09:00:00 180; ") +
                 (written ? QStringLiteral("postponed 09:01:00 60; ") : QString()) +
                 QStringLiteral("closed_early 09:02:00 5"));
}

#if !defined(_WIN32)
void TestHistory::readOnlyFolderCostsALogLine()
{
    // Root writes into any folder: for root, a file system mounted read-only;
    // for anyone else, a folder without write permission.
    SmallDisk disk(QStringLiteral("read-only"));
    // The history goes on the small disk, so that the disk can be made read-only beneath it.
    const std::string path = HistoryPath(disk.folder);
    const QDateTime now(kDay, QTime(9, 0));
    // One reminder is written while the folder can still be written.
    QVERIFY(OneReminderIn(path, now));
    // Gives the owner full permissions again when the test ends, so the folder can be used and
    // removed later. Declared after the disk, it runs before the disk is unmounted.
    struct Writable
    {
        QString folder;
        ~Writable()
        {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    } writableAgain{disk.folder};
    // For root, the mounted disk is remounted read-only; for anyone else, write permission is
    // taken off the folder. If root could not mount the disk, there is nothing to test.
    if (disk.mounted)
        QVERIFY(disk.ReadOnly());
    else if (::geteuid() != 0)
        QVERIFY(QFile::setPermissions(disk.folder, QFile::ReadOwner | QFile::ExeOwner));
    else
        QSKIP("a read-only mount failed though run as root");

    FakeMinuteTimer timer;
    ReminderCycle cycle(&timer);
    QStringList problems;
    int shown = 0;
    // Counts the windows shown, so the test shows that a failed write does not stop reminders.
    connect(&cycle, &ReminderCycle::poemWindowWanted, this, [&](bool) { ++shown; });
    {
        HistoryRecorder recorder(
            cycle, [&] { return now; }, path);
        connect(&recorder, &HistoryRecorder::problem, this,
                [&](const QString& line) { problems << line; });
        // A break taken and closed at once gives a closed-early event, whose write fails on the
        // read-only folder.
        cycle.TakeBreakNow();
        cycle.PoemClosed();
    }
    QCOMPARE(shown, 1); // the reminder came all the same
    QCOMPARE(problems.size(), 1);
    // The single log line names the event that was lost.
    QVERIFY2(problems[0].startsWith("History: closed_early not recorded"), qPrintable(problems[0]));
    // A read-only file is read all the same.
    QCOMPARE(Describe(RowsOf(path)), QStringLiteral("completed 09:00:00 180"));
    // And a missing one is not made there.
    const std::string missing = disk.folder.toStdString() + "/Other.sqlite";
    // A history that does not exist yet cannot be made on the read-only folder, so the open fails
    // rather than making one.
    HistoryStore store(missing);
    QCOMPARE(store.Open(now), HistoryStore::OpenStatus::Failed);
}

void TestHistory::fullDiskLosesOnlyTheEventBeingWritten()
{
    SmallDisk disk(QStringLiteral("small-disk"));
    if (!disk.mounted)
        QSKIP("mounting a small tmpfs needs root (CI runs as root)");
    const std::string path = HistoryPath(disk.folder);
    const QDateTime now(kDay, QTime(9, 0));
    QVERIFY(OneReminderIn(path, now));
    HistoryStore store(path);
    QCOMPARE(store.Open(now), HistoryStore::OpenStatus::Ready);
    // The disk is filled after the open, so that the file and its first row are already there.
    disk.Fill();
    // Rows large enough to need pages the disk no longer has.
    std::vector<HistoryRow> big;
    // 400 rows with 200-byte reasons, about 80 KB, more than the full disk has room for.
    for (int i = 0; i < 400; ++i)
        big.push_back({now.addSecs(60 + i), HistoryKind::Hold, i, false, std::string(200, 'r')});
    std::string error;
    QVERIFY(!store.Add(big, &error));
    QVERIFY2(!error.empty(), "no reason given");
    // Closed before room is made, so the next reads and writes start fresh.
    store.Close();
    QFile::remove(disk.folder + QStringLiteral("/fill"));
    // Every committed row is there, none of the lost transaction.
    QCOMPARE(Describe(RowsOf(path)), QStringLiteral("completed 09:00:00 180"));
    // Once room is made again, the same store reopens and takes new events.
    QCOMPARE(store.Open(now), HistoryStore::OpenStatus::Ready);
    QVERIFY(store.Add({Row(now.addSecs(3600), HistoryKind::Postponed, 60)}));
}

void TestHistory::fileThatCannotBeginIsNotLeft_data()
{
    QTest::addColumn<bool>("smallDisk"); // else a file size limit

    QTest::newRow("a file size limit") << false;
    QTest::newRow("a full disk") << true;
}

void TestHistory::fileThatCannotBeginIsNotLeft()
{
    QFETCH(bool, smallDisk);

    // Made only in the disk case; in the other case the history stays in the ordinary scratch
    // folder.
    std::optional<SmallDisk> disk;
    if (smallDisk)
    {
        disk.emplace(QStringLiteral("full-disk"));
        if (!disk->mounted)
            QSKIP("mounting a small tmpfs needs root (CI runs as root)");
    }
    const std::string path = HistoryPath(smallDisk ? disk->folder : QString());
    const QString file = QString::fromStdString(path);
    const QDateTime now(kDay, QTime(9, 0));
    HistoryStore store(path);
    std::string error;
    {
        // The limit lives only in this block, so it is lifted again before the second open below.
        std::optional<testfiles::FileSizeLimit> limit;
        if (smallDisk)
            disk->Fill();
        else
        {
            // A file-size limit of 0 from testfiles, so the file cannot grow at all; IsSet
            // confirms that it took effect.
            limit.emplace(0);
            QVERIFY(limit->IsSet());
        }
        // The open fails with a reason given and must not leave a half-made file behind.
        QCOMPARE(store.Open(now, &error), HistoryStore::OpenStatus::Failed);
    }
    QVERIFY2(!error.empty(), "no reason given");
    // Neither the file nor its journal is left, so a later open starts from nothing.
    QVERIFY(!QFileInfo::exists(file));
    QVERIFY(!QFileInfo::exists(file + QStringLiteral("-journal")));
    // Room again: the next event begins it.
    if (smallDisk)
        QVERIFY(QFile::remove(disk->folder + QStringLiteral("/fill")));
    // With room again, the same store object opens and makes the file.
    QCOMPARE(store.Open(now, &error), HistoryStore::OpenStatus::Ready);
    QVERIFY(store.Add({Row(now, HistoryKind::Completed, 180)}));
    store.Close();
    QCOMPARE(Describe(RowsOf(path)), QStringLiteral("completed 09:00:00 180"));
}

#endif

void TestHistory::killedWriterKeepsEveryCommittedEvent()
{
    const std::string path = HistoryPath();
    QProcess writer;
    // This test program restarted in its --history-writer mode, which runs WriteUntilKilled.
    writer.setProgram(QCoreApplication::applicationFilePath());
    writer.setArguments({QStringLiteral("--history-writer"), QString::fromStdString(path)});
    writer.start();
    QVERIFY(writer.waitForStarted());
    // Each line says one more event is committed.
    int committed = 0;
    // Each line the child prints is one commit. Counting stops at 40, or sooner if nothing arrives
    // for 10 seconds.
    while (committed < 40 && writer.waitForReadyRead(10000))
        committed += writer.readAll().count('\n');
    QVERIFY2(committed >= 40, "the writer did not get going");
    // The child dies at whatever point of a write it has reached.
    writer.kill(); // SIGKILL, in the middle of a write
    QVERIFY(writer.waitForFinished());
    // Lines already in the pipe when the child died were commits too, so they are counted.
    committed += writer.readAll().count('\n');

    HistoryStore store(path);
    std::string error;
    // Opening the store rolls back whatever transaction the kill interrupted.
    QCOMPARE(store.Open(QDateTime(kDay, QTime(9, 0)), &error), HistoryStore::OpenStatus::Ready);
    std::vector<HistoryRow> rows;
    QVERIFY(store.ReadRows(QDate(2000, 1, 1), QDate(2100, 1, 1), rows));
    // Every acknowledged event, in order, and at most the one in flight besides.
    QVERIFY2(int(rows.size()) >= committed && int(rows.size()) <= committed + 1,
             qPrintable(QStringLiteral("%1 rows, %2 committed").arg(rows.size()).arg(committed)));
    // Since seconds was the loop index, each row's seconds equalling its position shows order, no
    // gaps and no duplicates.
    for (std::size_t i = 0; i < rows.size(); ++i)
        QCOMPARE(rows[i].seconds, qint64(i));
}

void TestHistory::historyCommandReadsPastAKilledWriter()
{
    // The default file, because that is the one the command reads.
    const std::string path = HistoryStore::FilePath();
    const QString file = QString::fromStdString(path);
    const QDateTime now(kDay, QTime(9, 0));
    QVERIFY(OneReminderIn(path, now));
    // A writer killed in the middle of a transaction that had already
    // spilled into the file: only its journal knows what was committed.
    QProcess writer;
    writer.setProgram(QCoreApplication::applicationFilePath());
    writer.setArguments({QStringLiteral("--history-die-writing"), file});
    writer.start();
    QVERIFY(writer.waitForReadyRead(20000));
    QCOMPARE(writer.readLine(), QByteArray("writing") + testfiles::kLineEnd);
    writer.kill();
    QVERIFY(writer.waitForFinished());
    const QString journal = file + QStringLiteral("-journal");
    // A journal that is not empty after the kill shows that the transaction really spilled into
    // the file.
    QVERIFY(QFileInfo(journal).size() > 0);
    // The file and its journal are saved byte for byte, to show that the command changes neither.
    const QByteArray before = testfiles::Read(path);
    const QByteArray journalBefore = testfiles::Read(journal);

    QByteArray printed;
    // section drops the CSV header. The only line left counts just the committed reminder; none of
    // the 5000 uncommitted postponed rows shows.
    QCOMPARE(RunHistoryCommand({"--csv", "--days", "1"}, printed), 0);
    QCOMPARE(QString::fromUtf8(printed).section('\n', 1),
             QStringLiteral("2026-12-15,1,1,0,0,0,0,0,0,0,0\n"));
    // Read only still: the file and its journal as they were.
    QCOMPARE(testfiles::Read(path), before);
    QCOMPARE(testfiles::Read(journal), journalBefore);
    // Kindrest itself rolls the journal back when it opens the file.
    HistoryStore store(path);
    // Opening the store plays the journal back and leaves only the committed row.
    QCOMPARE(store.Open(now), HistoryStore::OpenStatus::Ready);
    store.Close();
    QCOMPARE(Describe(RowsOf(path)), QStringLiteral("completed 09:00:00 180"));
}

void TestHistory::crashLosesAtMostAMinute_data()
{
    // Steps as in recording_data(); the program is killed after them.
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("rows");

    // 29 ticks at an interval of 60 are written as 1740 seconds before the kill; no reminder came
    // to end the run.
    QTest::newRow("29 minutes at the computer") << "09:00"
                                                << "interval=60 t29"
                                                << "active 09:00:00 1740";
    // The run from 23:50 is cut at midnight, as the recorder writes it, into 600 seconds on each
    // day.
    QTest::newRow("minutes over midnight")
        << "23:50"
        << "interval=60 t20"
        << "active 23:50:00 600; active 2026-12-16 00:00:00+ 600";
    QTest::newRow("a pause going on") << "09:00"
                                      << "t2 pause=0 t30"
                                      << "active 09:00:00 120; pause 09:02:00 1800";
    QTest::newRow("a meeting going on") << "09:00"
                                        << "t2 meet t5"
                                        << "active 09:00:00 420; hold 09:02:00 300 meeting";
    QTest::newRow("a natural break going on") << "09:00"
                                              << "t6 i=5 t5"
                                              << "active 09:00:00 120; natural_break 09:02:00 540";
    // The tick after the close writes both the closed-early row and the minute after it. Without
    // that tick, as in the next case, the close and its 80 seconds are lost: less than a minute.
    QTest::newRow("a reminder closed, and a tick after it")
        << "09:00"
        << "t11 s20 esc t1"
        << "active 09:00:00 600; closed_early 09:10:00 80; active 09:11:20 60";
    // The window went a moment before the kill, before the next tick.
    QTest::newRow("a reminder closed just before") << "09:00"
                                                   << "t11 s20 esc s10"
                                                   << "active 09:00:00 600";
}

void TestHistory::crashLosesAtMostAMinute()
{
    QFETCH(QString, start);
    QFETCH(QString, steps);
    QFETCH(QString, rows);

    const std::string path = HistoryPath();
    QProcess program;
    program.setProgram(QCoreApplication::applicationFilePath());
    // This test program restarted in its --history-crash mode, which runs RecordUntilKilled with
    // the start and the steps.
    program.setArguments(
        {QStringLiteral("--history-crash"), QString::fromStdString(path), start, steps});
    // The child's error output goes to the test's own, so a step failure it prints shows in the
    // log.
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start();
    QVERIFY(program.waitForFinished(20000));
    // The child must have died by its own kill, not ended after a failed step.
    QCOMPARE(program.exitStatus(), QProcess::CrashExit);
    QCOMPARE(Describe(RowsOf(path)), rows);
}

void TestHistory::floodIsWrittenAtTheTick()
{
    const std::string path = HistoryPath();
    Scenario scenario(QStringLiteral("09:00"));
    QStringList problems;
    HistoryRecorder recorder(
        scenario.cycle, [&] { return scenario.now; }, path);
    connect(&recorder, &HistoryRecorder::problem, this,
            [&](const QString& line) { problems << line; });
    // Two minutes at the computer are written at their ticks before the flood starts.
    QVERIFY(scenario.Run(recorder, QStringLiteral("interval=60 t2")).isEmpty());
    const QString before = QStringLiteral("active 09:00:00 120");
    QCOMPARE(Describe(RowsOf(path)), before);
    // A script sends pauses and resumes as fast as the bus takes them; a few
    // last a second.
    ReminderCycle& cycle = scenario.cycle;
    for (int i = 0; i < 5000; ++i)
    {
        cycle.Pause(0);
        // i is 1, 2001 and 4001 once each, so three pauses last a second. The other 4997 have no
        // length and leave no row.
        if (i % 2000 == 1)
            scenario.now = scenario.now.addSecs(1);
        cycle.Resume();
    }
    // Nothing written meanwhile; all of it at the tick, in one go.
    QCOMPARE(Describe(RowsOf(path)), before);
    // The next tick writes the whole flood at once: three 1-second pauses and the minute after
    // them, up to 09:03:03.
    QVERIFY(scenario.Run(recorder, QStringLiteral("t1")).isEmpty());
    QCOMPARE(Describe(RowsOf(path)),
             before + QStringLiteral("; pause 09:02:00 1; pause 09:02:01 1; pause 09:02:02 1; "
                                     "active 09:02:03 60"));
    QCOMPARE(problems, QStringList());
}

void TestHistory::spanWrittenAgainReplacesItsRows()
{
    const std::string path = HistoryPath();
    const QDateTime start(kDay, QTime(23, 50));
    HistoryStore store(path);
    QCOMPARE(store.Open(start), HistoryStore::OpenStatus::Ready);
    // One span, whose rows writeUntil replaces on each call.
    std::vector<HistoryWrite> span(1);
    const auto writeUntil = [&](const QDateTime& end)
    {
        // The span is always computed afresh from its start, so each write gives the whole span as
        // it stands then.
        span[0].rows = SplitAtMidnight(HistoryKind::NaturalBreak, start, end);
        return store.Write(span);
    };
    const auto rows = [&]
    {
        std::vector<HistoryRow> read;
        store.ReadRows(kDay, kDay.addDays(1), read);
        return Describe(read);
    };
    // 1200 seconds from 23:50 give 600 on kDay and 600 continued on the next day.
    QVERIFY(writeUntil(start.addSecs(1200)));
    QCOMPARE(rows(), QStringLiteral("natural_break 23:50:00 600; "
                                    "natural_break 2026-12-16 00:00:00+ 600"));
    // Shorter at its end than it was seen going on: the row after midnight goes.
    QVERIFY(writeUntil(start.addSecs(480)));
    // Written again shorter: the row after midnight goes, and kDay's row shrinks to 480.
    QCOMPARE(rows(), QStringLiteral("natural_break 23:50:00 480"));
    std::vector<HistoryDay> days;
    QVERIFY(store.ReadDays(kDay, kDay.addDays(1), days));
    // The day counts one break of 8 minutes, the shortened length, not 10.
    QCOMPARE(Describe(days), QStringLiteral("2026-12-15 0/0/0/0 nb=1,8 p=0 a=0"));

    // Emptied meanwhile, and its row's number given to another: that row
    // stays, the span is written anew.
    QVERIFY(store.Clear());
    // After Clear, this row may take the number that the span's row had; it must not be
    // overwritten as if it were the span's.
    QVERIFY(store.Add({Row(start.addSecs(-3600), HistoryKind::Completed, 180)}));
    // The span comes back as a new row beside the completed one.
    QVERIFY(writeUntil(start.addSecs(540)));
    QCOMPARE(rows(), QStringLiteral("completed 22:50:00 180; natural_break 23:50:00 540"));
    // Written again, the span replaces its own new row, not the completed one.
    QVERIFY(writeUntil(start.addSecs(600)));
    QCOMPARE(rows(), QStringLiteral("completed 22:50:00 180; natural_break 23:50:00 600"));
}

void TestHistory::fileChangedBetweenWrites_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("keptAside");

    QTest::newRow("removed") << "removed" << false;
#if !defined(_WIN32)
    QTest::newRow("a link in its place") << "link" << true;
#endif
    QTest::newRow("another program's database") << "other" << true;
}

void TestHistory::fileChangedBetweenWrites()
{
    QFETCH(QString, change);
    QFETCH(bool, keptAside);

    const std::string path = HistoryPath();
    const QString file = QString::fromStdString(path);
    const QString target = ProgramFile(QStringLiteral("elsewhere.sqlite"));
    // Leftovers from an earlier case are removed, so that the checks below see only this run.
    QFile::remove(target);
    QFile::remove(file + QStringLiteral(".bak"));
    Scenario scenario(QStringLiteral("09:00"));
    QStringList problems;
    HistoryRecorder recorder(
        scenario.cycle, [&] { return scenario.now; }, path);
    connect(&recorder, &HistoryRecorder::problem, this,
            [&](const QString& line) { problems << line; });
    // Two minutes are written, so that a file already exists before it is changed.
    QVERIFY(scenario.Run(recorder, QStringLiteral("interval=60 t2")).isEmpty());
    QCOMPARE(Describe(RowsOf(path)), QStringLiteral("active 09:00:00 120"));

    // The file is removed, replaced by a link to a moved copy, or replaced by another program's
    // database between two writes.
    if (change == "removed")
        QVERIFY(QFile::remove(file));
    else if (change == "link")
    {
        QVERIFY(QFile::rename(file, target));
        // The history itself moves to the target, and a link takes its place.
        QVERIFY(QFile::link(target, file));
    }
    else
    {
        QVERIFY(QFile::remove(file));
        // A database with a table of its own and none of the history's.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "other");
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE notes (text)")));
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("other");
    }
    // The target's bytes are saved, to show that the next write does not go through the link.
    const QByteArray targetBefore = testfiles::Read(target);
    // The next tick is the write that must notice the change.
    QVERIFY(scenario.Run(recorder, QStringLiteral("t1")).isEmpty());

    // A new file of ours, with the stretch that goes on written in full.
    QVERIFY(!QFileInfo(file).isSymLink());
    // The active run started at 09:00 is written in full, 180 seconds, because it was still going
    // on.
    QCOMPARE(Describe(RowsOf(path)), QStringLiteral("active 09:00:00 180"));
    // A plain removal needs no backup, while a link or a foreign database is set aside, with one
    // problem reported.
    QCOMPARE(QFile::exists(file + QStringLiteral(".bak")), keptAside);
    QCOMPARE(problems.size(), keptAside ? 1 : 0);
    // What the link pointed at is never written through it.
    QCOMPARE(testfiles::Read(target), targetBefore);
}

void TestHistory::clearEmptiesAndOffStopsRecording()
{
    const std::string path = HistoryPath();
    FakeMinuteTimer timer;
    ReminderCycle cycle(&timer);
    QDateTime now(kDay, QTime(9, 0));
    HistoryRecorder recorder(
        cycle, [&] { return now; }, path);
    // The break is closed at once, so its row is closed early with 0 seconds.
    cycle.TakeBreakNow();
    cycle.PoemClosed();
    // The cycle's hold signals are emitted directly, without a source, to give a 60-second
    // microphone hold.
    emit cycle.holdStarted(ReminderCycle::HoldReason::Microphone);
    now = now.addSecs(60);
    emit cycle.holdEnded(ReminderCycle::HoldReason::Microphone);
    // The hold ended between ticks, so it is written only at this tick.
    emit cycle.ticked(); // what ended is written at the next tick
    QCOMPARE(Describe(RowsOf(path)),
             QStringLiteral("closed_early 09:00:00 0; hold 09:00:00 60 microphone"));
    // Looks at the file's raw bytes, not the table, so that text left in freed pages still counts.
    const auto fileHolds = [&path](const QByteArray& text)
    {
        QFile file(QString::fromStdString(path));
        return file.open(QIODevice::ReadOnly) && file.readAll().contains(text);
    };
    QVERIFY(fileHolds("microphone"));
    std::string error;
    // Clear empties the table, and the rows' text no longer appears in the file's bytes.
    QVERIFY2(recorder.Clear(&error), error.c_str());
    QCOMPARE(Describe(RowsOf(path)), QString());
    // Gone from the file, not only from the table.
    QVERIFY(!fileHolds("microphone"));
    std::vector<HistoryDay> days;
    // After clearing, the day has no sums at all, not a day of zeros.
    QVERIFY(recorder.ReadDays(kDay, kDay, days));
    QCOMPARE(int(days.size()), 0);

    // Switched off, a closed break and a tick after it write nothing.
    recorder.SetEnabled(false);
    cycle.TakeBreakNow();
    cycle.PoemClosed();
    emit cycle.ticked();
    QCOMPARE(Describe(RowsOf(path)), QString());
}

void TestHistory::nothingOpensBeforeTheFirstEvent()
{
    const std::string path = HistoryPath();
    FakeMinuteTimer timer;
    ReminderCycle cycle(&timer);
    cycle.SetTimesSource([] { return ReminderCycle::Times{10, 3}; });
    QDateTime now(kDay, QTime(9, 0));
    HistoryRecorder recorder(
        cycle, [&] { return now; }, path);
    // Whether the store's named database connection is registered at this moment.
    const auto connected = []
    { return QSqlDatabase::connectionNames().join(',').contains("kindrest-history"); };
    // Before any event, the store is not open, no file exists and no connection is made.
    QVERIFY(!recorder.IsStoreOpen());
    QVERIFY(!QFile::exists(QString::fromStdString(path)));
    QVERIFY(!connected());
    // The first minute at the computer is written at its tick.
    now = now.addSecs(60);
    // The first tick is the first event, and it makes the file.
    timer.Fire();
    // The store counts as open now, although its connection is gone again after the write.
    QVERIFY(recorder.IsStoreOpen());
    QCOMPARE(Describe(RowsOf(path)), QStringLiteral("active 09:00:00 60"));
    // Open for the moment of the write only.
    QVERIFY(!connected());
#if !defined(_WIN32) // POSIX modes
    // Made for its user alone.
    const QFileDevice::Permissions permissions = QFile::permissions(QString::fromStdString(path));
    // The owner can read and write, while group and others can neither read nor write.
    QVERIFY(permissions.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(int(permissions & (QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                QFileDevice::ReadOther | QFileDevice::WriteOther)),
             0);
#endif
    // Read and emptied the same way.
    std::vector<HistoryDay> days;
    // Reading and clearing through the recorder also leave no connection behind.
    QVERIFY(recorder.ReadDays(kDay, kDay, days));
    QCOMPARE(int(days.size()), 1);
    QVERIFY(!connected());
    QVERIFY(recorder.Clear());
    QVERIFY(!connected());
}

void TestHistory::weekBars_data()
{
    // Per day "completed/closed/postponed/natural minutes"; bars as
    // "completed+closed+postponed|natural" in pixels of a 100 px plot.
    QTest::addColumn<QString>("week");
    QTest::addColumn<QString>("bars");

    // Each bar scales to the day with the highest total. 4 fills the 100 px, so 2 is 50 and 1 is
    // 25, and the natural breaks scale the same way: 30 to 100, 15 to 50.
    QTest::newRow("the highest fills the plot") << "4/0/0/30 2/0/0/15 1/0/0/0"
                                                << "100+0+0|100 50+0+0|50 25+0+0|0";
    // The stack's total sets its height. With 4 the highest, each reminder is 25 px, so "2/1/1"
    // gives 50+25+25.
    QTest::newRow("a stack stands where its total says") << "2/1/1/0 1/1/0/0 0/0/0/0"
                                                         << "50+25+25|0 25+25+0|0 0+0+0|0";
    // 1 in 1000 would round to 0 px, but a day with any count still draws 1 px.
    QTest::newRow("a small day still shows") << "1000/0/0/600 1/0/0/1"
                                             << "100+0+0|100 1+0+0|1";
    // Counts above the int range still scale: 1500000000 is half of 3000000000, so 50.
    QTest::newRow("beyond int") << "3000000000/0/0/0 1500000000/0/0/0"
                                << "100+0+0|0 50+0+0|0";
    // The minutes are compared, not the seconds: 2 minutes fill the plot and 1 minute is half of
    // it.
    QTest::newRow("minutes rounded before scaling") << "0/0/0/2 0/0/0/1"
                                                    << "0+0+0|100 0+0+0|50";
}

void TestHistory::weekBars()
{
    QFETCH(QString, week);
    QFETCH(QString, bars);
    std::vector<HistoryDay> days;
    QDate date = kDay;
    // One day per word, the days after kDay in order.
    for (const QString& day : week.split(' '))
    {
        const QStringList parts = day.split('/');
        HistoryDay d;
        d.date = date;
        date = date.addDays(1);
        d.completed = parts[0].toLongLong();
        d.closedEarly = parts[1].toLongLong();
        d.postponed = parts[2].toLongLong();
        // The reminders are the three parts added together, as the daily sums give them.
        d.reminders = d.completed + d.closedEarly + d.postponed;
        // Minutes are stored as seconds, as the history keeps them.
        d.naturalBreakSeconds = parts[3].toLongLong() * 60;
        days.push_back(d);
    }
    QStringList drawn;
    // A plot 100 px high, so each bar is read in pixels directly.
    for (const weekchart::Bar& bar : weekchart::Bars(days, 100))
        drawn << QStringLiteral("%1+%2+%3|%4")
                     .arg(bar.completed)
                     .arg(bar.closedEarly)
                     .arg(bar.postponed)
                     .arg(bar.naturalBreak);
    QCOMPARE(drawn.join(' '), bars);
}

void TestHistory::totalsSentence_data()
{
    // "_" stands for the no-break space that keeps a duration together.
    QTest::addColumn<qint64>("completed");
    QTest::addColumn<qint64>("naturalMinutes");
    QTest::addColumn<bool>("thisWeek");
    QTest::addColumn<QString>("eyeBreaks"); // "on" or "off", and the week's "N/closed early"
    QTest::addColumn<QString>("sentence");

    // 190 minutes read as "3 h 10 min", with no-break spaces inside the duration. Closed early is
    // 2 + 3 = 5 over the two days.
    QTest::newRow("the example") << qint64(23) << qint64(190) << true << "off 0/0"
                                 << "This week: 23 breaks taken, 5 closed early, 4 postponed; "
                                    "3_h_10_min away from the computer";
    QTest::newRow("one break, under an hour")
        << qint64(1) << qint64(59) << true << "off 0/0"
        << "This week: 1 break taken, 5 closed early, 4 postponed; 59_min away from the computer";
    // A whole hour has no minutes part.
    QTest::newRow("an hour exactly")
        << qint64(0) << qint64(60) << true << "off 0/0"
        << "This week: 0 breaks taken, 5 closed early, 4 postponed; 1_h away from the computer";
    // A week other than this one begins "That week".
    QTest::newRow("a week before")
        << qint64(2) << qint64(61) << false << "off 0/0"
        << "That week: 2 breaks taken, 5 closed early, 4 postponed; 1_h_1_min away from the "
           "computer";
    // With eye breaks on, their part appears even when there are none.
    QTest::newRow("eye breaks on, none yet")
        << qint64(2) << qint64(61) << true << "on 0/0"
        << "This week: 2 breaks taken, 5 closed early, 4 postponed; 1_h_1_min away from the "
           "computer; 0 eye breaks, 0 closed early";
    // With eye breaks off, their part appears only because the week has some.
    QTest::newRow("eye breaks off now, some this week")
        << qint64(2) << qint64(61) << true << "off 12/3"
        << "This week: 2 breaks taken, 5 closed early, 4 postponed; 1_h_1_min away from the "
           "computer; 12 eye breaks, 3 closed early";
    // One eye break is written in the singular.
    QTest::newRow("one eye break")
        << qint64(2) << qint64(61) << false << "on 1/1"
        << "That week: 2 breaks taken, 5 closed early, 4 postponed; 1_h_1_min away from the "
           "computer; 1 eye break, 1 closed early";
}

void TestHistory::totalsSentence()
{
    QFETCH(qint64, completed);
    QFETCH(qint64, naturalMinutes);
    QFETCH(bool, thisWeek);
    QFETCH(QString, eyeBreaks);
    QFETCH(QString, sentence);
    // "on" or "off" becomes the switch, and the rest becomes the counts "N/closed".
    const bool eyeBreaksOn = eyeBreaks.startsWith(QLatin1String("on"));
    const QString eyeCounts = eyeBreaks.section(QLatin1Char(' '), 1);
    // Spread over two days, so the sums are the week's.
    HistoryDay monday;
    // Monday's closed early and postponed stay fixed for every case, so the sentence's 5 and 4
    // come from here and from Tuesday.
    monday.completed = completed;
    monday.closedEarly = 2;
    monday.postponed = 4;
    // The natural-break seconds are split 40 short on Monday and 40 on Tuesday, so only the week's
    // sum gives the whole minutes.
    monday.naturalBreakSeconds = naturalMinutes * 60 - 40;
    HistoryDay tuesday;
    tuesday.closedEarly = 3;
    tuesday.naturalBreakSeconds = 40;
    // The eye breaks are halved over the two days, with the odd one on Tuesday; the closed early
    // ones all fall on Tuesday. Example: "12/3" gives 6 and 6, and 3 closed early.
    const qint64 eyeTotal = eyeCounts.section(QLatin1Char('/'), 0, 0).toLongLong();
    monday.eyeBreaks = eyeTotal / 2;
    tuesday.eyeBreaks = eyeTotal - eyeTotal / 2;
    tuesday.eyeBreaksClosedEarly = eyeCounts.section(QLatin1Char('/'), 1).toLongLong();
    QCOMPARE(weekchart::Totals({monday, tuesday}, thisWeek, eyeBreaksOn),
             sentence.replace(QLatin1Char('_'), QChar::Nbsp));
}

void TestHistory::historyCommand_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("output");

    // The eye breaks' columns last: a script reading the first nine reads
    // them as before.
    const QString header = "date,reminders,completed,closed_early,postponed,natural_breaks,"
                           "natural_break_minutes,paused_minutes,active_minutes,eye_breaks,"
                           "eye_breaks_closed_early\n";
    // The day before kDay prints as a line of zeros, and the row written three days earlier falls
    // outside the two days asked for.
    QTest::newRow("two days as CSV")
        << QStringList{"--days", "2", "--csv"}
        << header + "2026-12-14,0,0,0,0,0,0,0,0,0,0\n2026-12-15,6,1,2,3,1,20,30,100,7,4\n";
    QTest::newRow("--days=1") << QStringList{"--csv", "--days=1"}
                              << header + "2026-12-15,6,1,2,3,1,20,30,100,7,4\n";
    // The readable table has no eye-break columns; only the CSV has them.
    QTest::newRow("a readable table")
        << QStringList{"--days", "1"}
        << "Date       Reminders Completed Closed early Postponed Natural breaks Break minutes "
           "Paused min Active min\n"
           "2026-12-15         6         1            2         3              1            20 "
           "        30        100\n";
}

void TestHistory::historyCommand()
{
    QFETCH(QStringList, args);
    QFETCH(QString, output);

    const QDateTime now(kDay, QTime(9, 0));
    {
        // Built without a path, this store uses its default file, the same file the command reads.
        HistoryStore store; // the data folder's own, as the command reads it
        QCOMPARE(store.Open(now), HistoryStore::OpenStatus::Ready);
        // A count of its own in each column, so that no two can be swapped.
        QVERIFY(store.Add(
            {Row(now, HistoryKind::Completed, 180), Row(now, HistoryKind::ClosedEarly, 10),
             Row(now, HistoryKind::ClosedEarly, 20), Row(now, HistoryKind::Postponed, 60),
             Row(now, HistoryKind::Postponed, 60), Row(now, HistoryKind::Postponed, 60),
             Row(now, HistoryKind::Preview, 5), Row(now, HistoryKind::NaturalBreak, 1200),
             Row(now, HistoryKind::Pause, 1800), Row(now, HistoryKind::Active, 6000),
             // Older than the days asked for.
             Row(now.addDays(-3), HistoryKind::Completed, 180)}));
        // 3 eye breaks and 4 closed early, so the eye columns read 7 and 4.
        std::vector<HistoryRow> eyeBreaks(3, Row(now, HistoryKind::EyeBreak, 20));
        eyeBreaks.insert(eyeBreaks.end(), 4, Row(now, HistoryKind::EyeBreakClosedEarly, 4));
        QVERIFY(store.Add(eyeBreaks));
    }
    QByteArray printed;
    // The command must exit 0 and print exactly the expected text, header included.
    QCOMPARE(RunHistoryCommand(args, printed), 0);
    QCOMPARE(QString::fromUtf8(printed), output);
    // The default file is removed, so the next case starts without it.
    QFile::remove(QString::fromStdString(HistoryStore::FilePath()));
}

void TestHistory::historyCommandOptions_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("file"); // "none", "good", "damaged"
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("lines");    // of the output
    QTest::addColumn<QString>("said"); // the first line of the error output, on a usage error

    // The range message that every rejected --days value ends with.
    const QString range = QStringLiteral(": give a whole number from 1 to 400");
    // The default is a week: a header line and 7 days, 8 lines in all.
    QTest::newRow("the default week") << QStringList{"--csv"} << "good" << 0 << 8 << QString();
    QTest::newRow("400 days") << QStringList{"--csv", "--days", "400"} << "good" << 0 << 401
                              << QString();
    // Usage errors exit 2 and print nothing on the output.
    QTest::newRow("401 days") << QStringList{"--days", "401"} << "good" << 2 << 0
                              << "cannot use \"401\" for --days" + range;
    QTest::newRow("0 days") << QStringList{"--days", "0"} << "good" << 2 << 0
                            << "cannot use \"0\" for --days" + range;
    QTest::newRow("0 days, in one word")
        << QStringList{"--days=0"} << "good" << 2 << 0 << "cannot use \"0\" for --days" + range;
    // A sign is refused even though it would parse as a number.
    QTest::newRow("a sign") << QStringList{"--days", "+3"} << "good" << 2 << 0
                            << "cannot use \"+3\" for --days" + range;
    QTest::newRow("a word") << QStringList{"--days", "three"} << "good" << 2 << 0
                            << "cannot use \"three\" for --days" + range;
    // A number beyond int is refused like a word.
    QTest::newRow("beyond int") << QStringList{"--days", "99999999999999999999"} << "good" << 2 << 0
                                << "cannot use \"99999999999999999999\" for --days" + range;
    QTest::newRow("no number") << QStringList{"--days"} << "good" << 2 << 0
                               << "--days needs a whole number from 1 to 400";
    QTest::newRow("unknown option")
        << QStringList{"--json"} << "good" << 2 << 0 << "cannot use \"--json\"";
    // With no file, the command prints the empty days and makes no file.
    QTest::newRow("no history yet: empty days")
        << QStringList{"--csv"} << "none" << 0 << 8 << QString();
    // A damaged file exits 1, not 2: the usage was correct.
    QTest::newRow("a damaged file") << QStringList{"--csv"} << "damaged" << 1 << 0 << QString();
}

void TestHistory::historyCommandOptions()
{
    QFETCH(QStringList, args);
    QFETCH(QString, file);
    QFETCH(int, code);
    QFETCH(int, lines);
    QFETCH(QString, said);

    // The default file, the one the command reads; it is removed first, so each case makes its
    // own.
    const QString path = QString::fromStdString(HistoryStore::FilePath());
    QFile::remove(path);
    if (file == "good")
    {
        HistoryStore store;
        QCOMPARE(store.Open(QDateTime(kDay, QTime(9, 0))), HistoryStore::OpenStatus::Ready);
    }
    else if (file == "damaged")
        QVERIFY(testfiles::Write(path, "no database"));
    // Empty when there is no file. The bytes are saved to show the command writes nothing.
    const QByteArray before = testfiles::Read(path);

    QByteArray printed;
    QByteArray error;
    QCOMPARE(RunHistoryCommand(args, printed, &error), code);
    QCOMPARE(printed.count('\n'), lines);
    // Only the first line of the error output is compared, with the command's name prefix in front
    // of it.
    if (!said.isEmpty())
        QCOMPARE(QString::fromUtf8(error.left(error.indexOf('\n'))), "kindrest history: " + said);
    // Read only: the file is as it was, and none is made.
    QCOMPARE(testfiles::Read(path), before);
    // A missing file is still missing afterwards; the command never makes one.
    QCOMPARE(QFile::exists(path), file != "none");
    QFile::remove(path);
}

// The child of killedWriterKeepsEveryCommittedEvent: writes events until it
// is killed, saying after each commit that it is done.
static int WriteUntilKilled(const char* path)
{
    // Runs as a separate process, with its own store on the given path.
    HistoryStore store(path);
    const QDateTime now(kDay, QTime(9, 0));
    if (store.Open(now) != HistoryStore::OpenStatus::Ready)
        return 1;
    for (qint64 i = 0;; ++i)
    {
        // Each row's seconds is its index i, which the parent checks against row order; a failed
        // add ends the child with 1.
        if (!store.Add({Row(now.addSecs(i), HistoryKind::Completed, i)}))
            return 1;
        // Printed and flushed only after the add returns, so each line means one more commit.
        std::printf("%lld\n", static_cast<long long>(i));
        std::fflush(stdout);
    }
}

// The child of historyCommandReadsPastAKilledWriter: writes rows in one
// transaction, with a cache so small that they go into the file before the
// commit, and waits to be killed.
static int DieWriting(const char* path)
{
    {
        // A raw connection outside the store, so the child controls the transaction itself.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "spill");
        db.setDatabaseName(QString::fromLocal8Bit(path));
        QSqlQuery query(db);
        // A page cache of one page pushes the changes into the file before the commit. BEGIN
        // IMMEDIATE takes the write lock at once. Either failing ends the child with 1.
        if (!db.open() || !query.exec(QStringLiteral("PRAGMA cache_size = 1")) ||
            !query.exec(QStringLiteral("BEGIN IMMEDIATE")))
            return 1;
        // id and continued are left to their defaults; the time comes from i, and each row carries
        // a 100-character reason.
        query.prepare(QStringLiteral("INSERT INTO events (at, day, kind, seconds, reason)"
                                     " VALUES (?, '2026-12-15', 'postponed', 60, ?)"));
        for (int i = 0; i < 5000; ++i)
        {
            query.addBindValue(i);
            query.addBindValue(QString(100, QLatin1Char('r')));
            if (!query.exec())
                return 1;
        }
        // Printed once the 5000 rows are in, so that the parent kills it mid-transaction.
        std::printf("writing\n");
        std::fflush(stdout);
        // Waits for the kill; the 1 after it is reached only if no kill comes within 60 seconds.
        QThread::sleep(60);
    }
    return 1;
}

// The program of crashLosesAtMostAMinute: records the steps, then is killed
// before anything ends.
static int RecordUntilKilled(const char* path, const char* start, const char* steps)
{
    // The same scenario and recorder as the recording cases, in a process of its own.
    Scenario scenario(QString::fromLatin1(start));
    HistoryRecorder recorder(
        scenario.cycle, [&] { return scenario.now; }, path);
    // A failed step is printed to the error output, which the parent forwards, and the child ends
    // with 1 instead of killing itself.
    const QString failure = scenario.Run(recorder, QString::fromLatin1(steps));
    if (!failure.isEmpty())
    {
        std::fprintf(stderr, "%s\n", qPrintable(failure));
        return 1;
    }
#if defined(_WIN32)
    // As QProcess::kill() ends it, which QProcess takes for a crash.
    ::TerminateProcess(::GetCurrentProcess(), 0xf291);
#else
    ::kill(::getpid(), SIGKILL);
#endif
    // Reached only if the kill did not end the process.
    return 1;
}

// The other program of lockedFileCostsTheEventOnly: holds a write
// transaction for that many milliseconds.
static int HoldWriteLock(const char* path, int ms)
{
    int code = 1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "lock");
        db.setDatabaseName(QString::fromLocal8Bit(path));
        QSqlQuery query(db);
        // The write lock is taken at once with BEGIN IMMEDIATE; "locked" is printed only after it
        // is held.
        if (db.open() && query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        {
            std::printf("locked\n");
            std::fflush(stdout);
            QThread::msleep(static_cast<unsigned long>(ms));
            // The exit code is 0 only if the commit succeeds, which the parent checks.
            code = query.exec(QStringLiteral("COMMIT")) ? 0 : 1;
        }
        // The query and the connection are released before removeDatabase, which expects nothing
        // still using the connection.
        query = QSqlQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase("lock");
    return code;
}

int main(int argc, char** argv)
{
    // The application object comes first, because the child modes use Qt's SQL and the tests use
    // applicationFilePath.
    QCoreApplication app(argc, argv);
    // Each child mode is chosen by its exact argument count and first argument. std::atoi gives 0
    // for a hold time that is not a number.
    if (argc == 3 && std::strcmp(argv[1], "--history-writer") == 0)
        return WriteUntilKilled(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--history-die-writing") == 0)
        return DieWriting(argv[2]);
    if (argc == 5 && std::strcmp(argv[1], "--history-crash") == 0)
        return RecordUntilKilled(argv[2], argv[3], argv[4]);
    if (argc == 4 && std::strcmp(argv[1], "--history-lock") == 0)
        return HoldWriteLock(argv[2], std::atoi(argv[3]));
    // With no child mode matched, the tests run with the same arguments, so QTest's own options
    // pass through.
    TestHistory test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_history.moc"
