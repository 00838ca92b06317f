#include "core/cycle/WorkingHours.h"

namespace
{
int MinuteOfDay(const QTime& time)
{
    return time.hour() * 60 + time.minute();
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
        QDateTime candidate = time; // in the time's own zone
        candidate.setDate(date);
        candidate.setTime(start);
        if (candidate > time)
            return candidate;
    }
    return QDateTime();
}
