/*
 * Names the cycle's state from the first row of a fixed table whose test holds, or "counting" when
 * none does. It then builds the status record that the bus and the command line report. Row order
 * decides overlaps: a paused cycle that is also in a meeting reports "paused".
 */
#include "core/cycle/CycleState.h"

#include "core/cycle/ReminderCycle.h"

namespace
{
struct StateRow
{
    const char* name;
    // Capture-less lambdas convert to this plain function pointer, which lets the table be
    // constexpr.
    bool (*applies)(const ReminderCycle&);
};

// The first row that applies names the state; a state of a later rule is
// one more row.
constexpr StateRow kStates[] = {
    {"paused", [](const ReminderCycle& cycle) { return cycle.IsPaused(); }},
    {"reminder", [](const ReminderCycle& cycle) { return cycle.IsReminderShowing(); }},
    {"meeting", [](const ReminderCycle& cycle) { return cycle.IsInMeeting(); }},
    {"time-off", [](const ReminderCycle& cycle)
     { return cycle.GetHoldReason() == ReminderCycle::HoldReason::OutsideWorkingHours; }},
    {"natural-break", [](const ReminderCycle& cycle) { return cycle.IsInNaturalBreak(); }},
    {"holding", [](const ReminderCycle& cycle) { return cycle.IsHolding(); }},
};
} // namespace

QString CycleStateName(const ReminderCycle& cycle)
{
    for (const StateRow& row : kStates)
        if (row.applies(cycle))
            return QLatin1String(row.name);
    return QStringLiteral("counting");
}

ControlStatus StatusOfCycle(const ReminderCycle& cycle)
{
    ControlStatus status;
    status.state = CycleStateName(cycle);
    const ReminderCycle::Times times = cycle.GetTimes();
    status.intervalMinutes = times.interval;
    status.lifeMinutes = times.life;
    // Neither a pause nor a reminder on screen has a next one yet.
    if (!cycle.IsPaused() && !cycle.IsReminderShowing())
        status.minutesToNextReminder = cycle.RemainingMinutes();
    // A pause with no end has an invalid time and leaves pausedUntil at 0.
    if (cycle.IsPaused() && cycle.PausedUntil().isValid())
        status.pausedUntil = cycle.PausedUntil().toSecsSinceEpoch();

    using Hold = ReminderCycle::HoldReason;
    const Hold hold = cycle.GetHoldReason();
    // Nothing counts in time off: no reminder is on its way.
    if (cycle.IsTimeOff())
        status.minutesToNextReminder = -1;
    // Only a meeting or time off has an end to report; other holds leave holdUntil at 0.
    const QDateTime until = hold == Hold::Meeting               ? cycle.MeetingUntil()
                            : hold == Hold::OutsideWorkingHours ? cycle.TimeOffUntil()
                                                                : QDateTime();
    if (until.isValid())
        status.holdUntil = until.toSecsSinceEpoch();
    // The four holds whose state is "holding" get a reason name; a meeting and time off have state
    // names of their own. Every reason is listed without a default, so the compiler can warn when
    // a new one is added.
    switch (hold)
    {
    case Hold::FullScreen: status.holdReason = QStringLiteral("full-screen"); break;
    case Hold::DoNotDisturb: status.holdReason = QStringLiteral("do-not-disturb"); break;
    case Hold::Microphone: status.holdReason = QStringLiteral("microphone"); break;
    case Hold::Camera: status.holdReason = QStringLiteral("camera"); break;
    case Hold::None:
    case Hold::Meeting:
    case Hold::OutsideWorkingHours: break;
    }
    // The eye-break and daily-budget fields are not set here and keep their defaults, off and -1.
    return status;
}
