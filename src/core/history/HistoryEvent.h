#pragma once

#include <QDate>
#include <QDateTime>

#include <string>
#include <vector>

// What one row of the break history says.
enum class HistoryKind
{
    Completed,    // a reminder that stayed its whole life time
    ClosedEarly,  // a reminder closed before its time
    Postponed,    // a reminder sent away for a few minutes
    Preview,      // a preview of the poem: not a break
    NaturalBreak, // time away from the computer
    Pause,        // reminders paused
    Hold,         // a due reminder held back; the reason says by what
    Active,       // minutes counted at the computer
    // Kinds a file of an older Kindrest does not have; it leaves them out.
    EyeBreak,            // a short eye break that ran to its end
    EyeBreakClosedEarly, // one closed before its end
};
constexpr HistoryKind kLastHistoryKind = HistoryKind::EyeBreakClosedEarly;

// The kind's name in the file: what another SQLite tool shows.
const char* HistoryKindName(HistoryKind kind);

// One row: a span that began at `at` and lasted `seconds`, on the day it
// began. A span over midnight is kept as one row per day; the rows after the
// first are `continued`, so the span counts once and its minutes fall where
// they were spent.
struct HistoryRow
{
    QDateTime at;
    HistoryKind kind = HistoryKind::Active;
    qint64 seconds = 0;
    bool continued = false;
    std::string reason;
};

// A row as one write left it in the history file, and where.
struct HistoryRowInFile
{
    qint64 id = 0;
    HistoryRow row;
};

// One span for HistoryStore::Write(): its rows now, in place of those an
// earlier write left for it. So a span still going on is written at every
// minute, and counts once however often it was.
struct HistoryWrite
{
    std::vector<HistoryRow> rows;
    // In: the rows the span has in the file so far; out: its rows now.
    std::vector<HistoryRowInFile> inFile;
};

// A span from start to end as rows, split at each local midnight. An end
// before the start (the clock set back) gives one row of no length.
std::vector<HistoryRow> SplitAtMidnight(HistoryKind kind, const QDateTime& start,
                                        const QDateTime& end, const std::string& reason = {});

// The sums of one day, as `kindrest history` prints them.
struct HistoryDay
{
    QDate date;
    qint64 reminders = 0; // completed + closed early + postponed
    qint64 completed = 0;
    qint64 closedEarly = 0;
    qint64 postponed = 0;
    qint64 naturalBreaks = 0;
    qint64 naturalBreakSeconds = 0;
    qint64 pausedSeconds = 0;
    qint64 activeSeconds = 0;
    qint64 eyeBreaks = 0; // ran to their end + closed early
    qint64 eyeBreaksClosedEarly = 0;

    bool IsEmpty() const;
};

// Whole minutes, to the nearest.
qint64 MinutesOf(qint64 seconds);

// One entry for every day from `from` to `to`, those without rows empty.
std::vector<HistoryDay> EveryDay(const QDate& from, const QDate& to,
                                 const std::vector<HistoryDay>& recorded);
