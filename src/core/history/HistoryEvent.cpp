/*
 * Turns break-history spans into rows and rows into day sums: HistoryKindName gives each kind its
 * name in the file, and SplitAtMidnight cuts a span into one row per local day, marking every row
 * after the first as continued. EveryDay fills a date range so that days with no rows still get an
 * entry.
 */
#include "core/history/HistoryEvent.h"

#include <algorithm>

const char* HistoryKindName(HistoryKind kind)
{
    switch (kind)
    {
    case HistoryKind::Completed: return "completed";
    case HistoryKind::ClosedEarly: return "closed_early";
    case HistoryKind::Postponed: return "postponed";
    case HistoryKind::Preview: return "preview";
    case HistoryKind::NaturalBreak: return "natural_break";
    case HistoryKind::Pause: return "pause";
    case HistoryKind::Hold: return "hold";
    case HistoryKind::Active: return "active";
    case HistoryKind::EyeBreak: return "eye_break";
    case HistoryKind::EyeBreakClosedEarly: return "eye_break_closed_early";
    }
    // Reached only by a value outside the enumerators, which then reads as an active row.
    return "active";
}

std::vector<HistoryRow> SplitAtMidnight(HistoryKind kind, const QDateTime& start,
                                        const QDateTime& end, const std::string& reason)
{
    std::vector<HistoryRow> rows;
    // Days are the user's own: midnight in local time.
    QDateTime from = start.toLocalTime();
    // Clamping `until` to `from` makes an end before the start run the loop once, giving a single
    // row of 0 seconds.
    const QDateTime until = std::max(from, end.toLocalTime());
    do
    {
        // Where the clocks jump forward at midnight, the day starts at 01:00.
        const QDateTime midnight = from.date().addDays(1).startOfDay();
        const QDateTime to = std::min(until, midnight);
        // For example, 23:30 to 00:45 gives a row at 23:30 of 1800 seconds, then a continued row
        // at 00:00 of 2700 seconds.
        rows.push_back({from, kind, std::max<qint64>(0, from.secsTo(to)), !rows.empty(), reason});
        from = to;
    } while (from < until);
    return rows;
}

bool HistoryDay::IsEmpty() const
{
    return reminders == 0 && naturalBreaks == 0 && naturalBreakSeconds == 0 && pausedSeconds == 0 &&
           activeSeconds == 0 && eyeBreaks == 0;
}

qint64 MinutesOf(qint64 seconds)
{
    // Adding 30 before dividing rounds half up: 89 seconds gives 1 minute and 90 gives 2. Negative
    // seconds count as 0.
    return (std::max<qint64>(0, seconds) + 30) / 60;
}

std::vector<HistoryDay> EveryDay(const QDate& from, const QDate& to,
                                 const std::vector<HistoryDay>& recorded)
{
    std::vector<HistoryDay> days;
    // The date is set from the loop, so an empty day still carries its date. If a date is recorded
    // twice, the first match wins.
    for (QDate date = from; date.isValid() && date <= to; date = date.addDays(1))
    {
        const auto found = std::find_if(recorded.begin(), recorded.end(),
                                        [&](const HistoryDay& day) { return day.date == date; });
        HistoryDay day = found != recorded.end() ? *found : HistoryDay();
        day.date = date;
        days.push_back(day);
    }
    return days;
}
