#pragma once

#include <QDateTime>

// The hours the user works: outside them the reminder cycle counts nothing.
// A pure function of the wall-clock time, so it is tested without waiting.
struct WorkingHours
{
    static constexpr int kMinutesPerDay = 24 * 60;
    // Monday to Friday, one bit a day, Monday the lowest (Qt's day 1).
    static constexpr int kWeekdays = 0x1f;
    static constexpr int kAllDays = 0x7f;

    bool on = false;
    int days = kWeekdays;
    int fromMinute = 9 * 60; // minutes after midnight
    int toMinute = 18 * 60;  // before fromMinute: the range ends the next day

    // Whether dayOfWeek (1 Monday .. 7 Sunday) is a working day.
    bool IsWorkDay(int dayOfWeek) const { return (days >> (dayOfWeek - 1)) & 1; }
    // Whether the time is inside working hours; always while the rule is off.
    // A range over midnight belongs to the day it starts on; from equal to to
    // is the whole day.
    bool Contains(const QDateTime& time) const;
    // When working time next starts after a time outside it; not valid when
    // no day is a working day, or the time is inside it.
    QDateTime NextStart(const QDateTime& time) const;
};
