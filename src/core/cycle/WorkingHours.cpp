#include "core/cycle/WorkingHours.h"

#include <algorithm>

namespace
{
int MinuteOfDay(const QTime& time)
{
    return time.hour() * 60 + time.minute();
}

// The first moment whose wall clock, in the zone of `zone`, shows `date`
// `start`: the earlier of two where the clock falls back over it; where it
// springs forward over it, the moment it lands on. Invalid where neither is
// found.
QDateTime FirstMomentAt(const QDate& date, const QTime& start, const QDateTime& zone)
{
    const auto at = [&](qint64 second)
    {
        QDateTime moment = zone;
        moment.setSecsSinceEpoch(second);
        return moment;
    };
    const auto reached = [&](qint64 second)
    {
        const QDateTime moment = at(second);
        return moment.date() > date || (moment.date() == date && moment.time() >= start);
    };
    // The wall clock read as universal time, and the zone's offsets from
    // universal time a day before and after.
    const qint64 day = 24 * 3600;
    const qint64 wall = (date.toJulianDay() - QDate(1970, 1, 1).toJulianDay()) * day +
                        start.msecsSinceStartOfDay() / 1000;
    const qint64 before = at(wall - day).offsetFromUtc();
    const qint64 after = at(wall + day).offsetFromUtc();
    for (const qint64 offset : {std::max(before, after), std::min(before, after)})
    {
        const QDateTime moment = at(wall - offset);
        if (moment.date() == date && moment.time() == start)
            return moment;
    }
    qint64 low = wall - std::max(before, after);
    qint64 high = wall - std::min(before, after);
    if (reached(low) || !reached(high))
        return QDateTime();
    while (high - low > 1)
    {
        const qint64 middle = low + (high - low) / 2;
        (reached(middle) ? high : low) = middle;
    }
    return at(high);
}
} // namespace

bool WorkingHours::Contains(const QDateTime& time) const
{
    if (!on)
        return true;
    const QDate date = time.date();
    const int minute = MinuteOfDay(time.time());
    if (fromMinute == toMinute)
        return IsWorkDay(date.dayOfWeek());
    if (fromMinute < toMinute)
        return IsWorkDay(date.dayOfWeek()) && minute >= fromMinute && minute < toMinute;
    // Over midnight: the evening of a working day, or the morning after one.
    if (minute >= fromMinute)
        return IsWorkDay(date.dayOfWeek());
    return minute < toMinute && IsWorkDay(date.addDays(-1).dayOfWeek());
}

QDateTime WorkingHours::NextStart(const QDateTime& time) const
{
    if (Contains(time) || (days & kAllDays) == 0)
        return QDateTime();
    // From equal to to is the whole day, which starts at its midnight.
    const int startMinute = fromMinute == toMinute ? 0 : fromMinute;
    const QTime start(startMinute / 60, startMinute % 60);
    // A week and a day covers every start there is.
    for (int ahead = 0; ahead <= 7; ++ahead)
    {
        const QDate date = time.date().addDays(ahead);
        if (!IsWorkDay(date.dayOfWeek()))
            continue;
        const QDateTime candidate = FirstMomentAt(date, start, time);
        if (candidate > time)
            return candidate;
    }
    return QDateTime();
}
