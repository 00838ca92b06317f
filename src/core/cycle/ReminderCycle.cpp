/*
 * Counts minutes at the computer on each timeout of the given MinuteTimer and turns the count into
 * signals that open, announce and end the reminder window. A tick restarts the timer and lets
 * RulesStopTick decide whether a pause, time off, a natural break or a hold stops it. Only then
 * does the count move toward the interval and past it by the life time. Show, PoemClosed, Pause,
 * Postpone, TakeBreakNow and the meeting calls work on the same count and flags. Times, clocks,
 * idle and hold answers come from injected functions, any of which may be unset.
 */
#include "core/cycle/ReminderCycle.h"

#include "core/cycle/MinuteTimer.h"

#include <algorithm>
#include <climits>

// The timer must not be null: ticks, Restart and Stop call through it without a check.
ReminderCycle::ReminderCycle(MinuteTimer* timer, QObject* parent) : QObject(parent), m_pTimer(timer)
{
    connect(m_pTimer, &MinuteTimer::timeout, this, &ReminderCycle::Tick);
}

const char* ReminderCycle::HoldReasonText(HoldReason reason)
{
    switch (reason)
    {
    case HoldReason::None: break;
    case HoldReason::Meeting: return "in a meeting";
    case HoldReason::FullScreen: return "full-screen window";
    case HoldReason::DoNotDisturb: return "do not disturb";
    case HoldReason::Microphone: return "microphone in use";
    case HoldReason::Camera: return "camera in use";
    case HoldReason::OutsideWorkingHours: return "outside working hours";
    }
    return "none";
}

ReminderCycle::Times ReminderCycle::CurrentTimes() const
{
    return m_timesSource ? m_timesSource() : Times{};
}

void ReminderCycle::Restart(bool resetCount)
{
    if (resetCount)
        m_nCount = 0;
    m_pTimer->Restart(kTimerPeriodMs);
}

void ReminderCycle::Stop()
{
    m_pTimer->Stop();
}

void ReminderCycle::Tick()
{
    CountTick();
    emit ticked();
}

void ReminderCycle::CountTick()
{
    const Times times = CurrentTimes();
    // The timer is restarted before the rules are asked, so the next tick comes a full period
    // after this one even when this tick counts nothing.
    Restart(false);
    if (RulesStopTick(times))
        return;

    // Worked with interval 40 and life 3: counts 1 to 38 are plain minutes, 39 adds reminderNear,
    // 40 opens the reminder, 41 and 42 repeat alertDue, and 43 ends it by its life time and sets
    // the count back to 0.
    const int count = ++m_nCount;
    if (count <= times.interval)
        emit minuteCounted();
    if (count < times.interval)
    {
        emit remainingChanged();
        if (count == times.interval - 1)
            emit reminderNear();
    }
    else if (count == times.interval)
    {
        emit remainingChanged();
        Show(false);
        emit alertDue();
    }
    else if (count < times.interval + times.life)
    {
        emit alertDue();
    }
    else
    {
        // Set before the window is told to end, so a PoemClosed that follows reports LifeTimeOver.
        m_nextEnd = ReminderEnd::LifeTimeOver;
        emit poemWindowEnded();
        m_nCount = 0;
        emit remainingChanged();
    }
}

void ReminderCycle::Show(bool preview)
{
    m_bPreview = preview;
    if (!preview)
        m_nextEnd = ReminderEnd::ClosedEarly;
    m_nAlertMode = preview ? AlertMode_Preview : AlertMode_Reminder;
    emit poemWindowWanted(preview);
}

void ReminderCycle::PoemClosed()
{
    if (m_bPreview)
    {
        emit reminderEnded(ReminderEnd::Preview);
        return; // a preview does not touch the count
    }
    const ReminderEnd how = m_nextEnd;
    m_nextEnd = ReminderEnd::ClosedEarly;
    // Only a postponed end sets the flag and any other end clears it, so with postponeOnce the
    // reminder that comes back cannot be postponed again.
    m_bPostponedOnce = how == ReminderEnd::Postponed;
    m_nCount = 0;
    emit remainingChanged();
    emit reminderEnded(how);
    emit reminderFinished();
}

bool ReminderCycle::IsReminderShowing() const
{
    const Times times = CurrentTimes();
    // With interval 40 and life 3 this is true for counts 40 to 42; a preview is never a showing
    // reminder.
    return !m_bPreview && m_nCount >= times.interval && m_nCount < times.interval + times.life;
}

int ReminderCycle::MinutesSuspended()
{
    if (!m_bootClock || !m_awakeClock)
        return 0;
    const qint64 asleep = m_bootClock() - m_awakeClock();
    // The first measurement only sets the baseline and gives 0. Worked: 1,000,000 ms asleep at the
    // last tick and 1,200,000 now give 200,000 ms, which is 3 whole minutes; a shrinking
    // difference clamps to 0.
    const qint64 grown = m_asleepMs ? asleep - *m_asleepMs : 0;
    m_asleepMs = asleep;
    return static_cast<int>(std::clamp<qint64>(grown / 60000, 0, INT_MAX));
}

void ReminderCycle::SetRules(const Rules& rules)
{
    m_rules = rules;
    UpdateTimeOff();
}

void ReminderCycle::SetHoldSource(HoldReason reason, HoldSource source)
{
    m_holdSources.at(static_cast<std::size_t>(reason)) = std::move(source);
}

bool ReminderCycle::RulesStopTick(const Times& times)
{
    // Measured before any early return, so the sleep baseline moves on every tick, paused or not.
    const int slept = MinutesSuspended();
    ExpireMeeting();
    UpdateTimeOff();

    if (m_bPaused)
    {
        // An untimed pause, or one without the boot clock, stops every tick until Resume. A timed
        // pause that has run out resumes, and this same tick goes on.
        if (!m_pauseEndMs || !m_bootClock || m_bootClock() < *m_pauseEndMs)
            return true;
        Resume();
    }

    // A reminder on screen runs its life time whatever the user does.
    if (m_nCount >= times.interval)
        return false;

    if (m_bTimeOff)
        return true;

    if (m_rules.naturalBreakMinutes > 0)
    {
        std::optional<int> idle = m_idleSource ? m_idleSource() : std::nullopt;
        // Suspension counts as idle time of its length: 5 idle minutes and 20 asleep give 20, and
        // sleep alone gives a value even without an idle source.
        if (slept > 0)
            idle = std::max(idle.value_or(0), slept);
        if (idle.has_value())
        {
            if (*idle >= m_rules.naturalBreakMinutes)
            {
                if (!m_bInNaturalBreak)
                {
                    m_bInNaturalBreak = true;
                    emit naturalBreakStarted(*idle);
                    emit stateChanged();
                }
                return true;
            }
            if (m_bInNaturalBreak)
            {
                // Back from a break of their own: the count starts over.
                m_bInNaturalBreak = false;
                m_nCount = 0;
                emit naturalBreakEnded(*idle);
                emit remainingChanged();
                emit stateChanged();
                // The tick that finds the user back is not counted; counting resumes from 0 at the
                // next minute.
                return true;
            }
        }
    }

    // The sources are asked only when the reminder would come at this tick.
    const bool due = m_nCount + 1 == times.interval;
    // A tick that is not due clears any hold. A held tick keeps the count one below the interval,
    // so the next minute is due again and asks the sources afresh.
    SetHold(due ? AskHolds() : HoldReason::None);
    return IsHolding();
}

ReminderCycle::HoldReason ReminderCycle::AskHolds()
{
    // The meeting holds whatever the rules say. The others need their rule on and a source set,
    // and the first that answers true wins.
    if (m_bInMeeting)
        return HoldReason::Meeting;
    for (HoldReason reason : {HoldReason::FullScreen, HoldReason::DoNotDisturb,
                              HoldReason::Microphone, HoldReason::Camera})
    {
        const HoldSource& source = m_holdSources.at(static_cast<std::size_t>(reason));
        if (RuleOn(reason) && source && source())
            return reason;
    }
    return HoldReason::None;
}

bool ReminderCycle::RuleOn(HoldReason reason) const
{
    switch (reason)
    {
    case HoldReason::FullScreen: return m_rules.holdForFullScreen;
    case HoldReason::DoNotDisturb: return m_rules.holdForDoNotDisturb;
    case HoldReason::Microphone:
    case HoldReason::Camera: return m_rules.holdForCalls;
    default: return true;
    }
}

void ReminderCycle::SetHold(HoldReason reason)
{
    if (reason == m_hold)
        return;
    const HoldReason before = m_hold;
    m_hold = reason;
    // The meeting tells its own start and end, whether a reminder waits or not.
    if (before != HoldReason::None && before != HoldReason::Meeting)
        emit holdEnded(before);
    if (reason != HoldReason::None && reason != HoldReason::Meeting)
        emit holdStarted(reason);
    emit stateChanged();
}

ReminderCycle::HoldReason ReminderCycle::GetHoldReason() const
{
    if (m_bInMeeting)
        return HoldReason::Meeting;
    if (m_bTimeOff)
        return HoldReason::OutsideWorkingHours;
    return m_hold;
}

void ReminderCycle::StartMeeting(int minutes)
{
    const bool started = !m_bInMeeting;
    m_bInMeeting = true;
    SetTimedEnd(minutes, m_meetingEndMs, m_meetingUntil);
    if (started)
        emit holdStarted(HoldReason::Meeting);
    emit stateChanged();
}

void ReminderCycle::EndMeeting()
{
    if (!m_bInMeeting)
        return;
    m_bInMeeting = false;
    m_meetingEndMs.reset();
    m_meetingUntil = QDateTime();
    // A reminder held by it comes at the next tick, unless another hold is
    // there then.
    if (m_hold == HoldReason::Meeting)
        m_hold = HoldReason::None;
    emit holdEnded(HoldReason::Meeting);
    emit stateChanged();
}

void ReminderCycle::ExpireMeeting()
{
    if (m_bInMeeting && m_meetingEndMs && m_bootClock && m_bootClock() >= *m_meetingEndMs)
        EndMeeting();
}

void ReminderCycle::UpdateTimeOff()
{
    // Time off is on only when the rule is on and a wall clock is set; without a clock it never
    // starts.
    const bool off =
        m_rules.workingHours.on && m_clock && !m_rules.workingHours.Contains(m_clock());
    if (off == m_bTimeOff)
        return;
    m_bTimeOff = off;
    if (off)
    {
        SetHold(HoldReason::None);
        emit holdStarted(HoldReason::OutsideWorkingHours);
    }
    else
    {
        emit holdEnded(HoldReason::OutsideWorkingHours);
        // Working time starts from 0; a reminder taken during time off
        // runs its life first.
        if (!IsReminderShowing())
        {
            // A reminder on screen keeps its count, so its life time runs out and ends it the
            // normal way.
            m_nCount = 0;
            emit remainingChanged();
        }
    }
    emit stateChanged();
}

QDateTime ReminderCycle::TimeOffUntil() const
{
    if (!m_bTimeOff || !m_clock)
        return QDateTime();
    return m_rules.workingHours.NextStart(m_clock());
}

void ReminderCycle::Pause(int minutes)
{
    if (IsReminderShowing())
        emit poemWindowEnded();
    m_bPaused = true;
    // With 0 minutes or no boot clock no end is set, and only Resume ends the pause.
    SetTimedEnd(minutes, m_pauseEndMs, m_pausedUntil);
    SetHold(HoldReason::None);
    emit stateChanged();
}

void ReminderCycle::SetTimedEnd(int minutes, std::optional<qint64>& endMs, QDateTime& until) const
{
    endMs.reset();
    until = QDateTime();
    if (minutes <= 0 || !m_bootClock)
        return;
    endMs = m_bootClock() + 60000LL * minutes;
    const QDateTime now = m_clock ? m_clock() : QDateTime();
    if (now.isValid())
        until = now.addSecs(60LL * minutes);
}

void ReminderCycle::Resume()
{
    if (!m_bPaused)
        return;
    m_bPaused = false;
    m_pauseEndMs.reset();
    m_pausedUntil = QDateTime();
    emit stateChanged();
}

void ReminderCycle::TakeBreakNow()
{
    if (IsReminderShowing())
        return;
    Resume();
    SetHold(HoldReason::None);
    if (m_bInNaturalBreak)
    {
        m_bInNaturalBreak = false;
        emit naturalBreakEnded(0);
    }
    // Setting the count to the interval makes IsReminderShowing true. With interval 40 and life 3,
    // the ticks at 41 and 42 then alert and the tick at 43 ends the reminder.
    m_nCount = CurrentTimes().interval;
    emit remainingChanged();
    Show(false);
    emit alertDue();
}

bool ReminderCycle::CanPostpone() const
{
    return IsReminderShowing() && !(m_rules.postponeOnce && m_bPostponedOnce);
}

void ReminderCycle::Postpone(int minutes)
{
    if (!CanPostpone())
        return;
    m_nextEnd = ReminderEnd::Postponed;
    emit poemWindowEnded(); // its end starts the count over
    // The count is set after the signal, so a PoemClosed run while it is handled, which zeroes the
    // count, does not undo this. Worked: interval 40 and 10 minutes give 30, so the reminder
    // returns after 10 ticks; minutes beyond the interval give 0.
    m_nCount = std::max(0, CurrentTimes().interval - minutes);
    emit remainingChanged();
}

int ReminderCycle::RemainingMinutes() const
{
    const int interval = CurrentTimes().interval;
    return m_nCount <= interval ? interval - m_nCount : 0;
}

int ReminderCycle::AlertMinutes() const
{
    const Times times = CurrentTimes();
    // A startup alert tells the minutes until the reminder; others tell the minutes until the end
    // of its life time, so count 41 with interval 40 and life 3 gives 2.
    if (m_nAlertMode == AlertMode_Startup)
        return std::max(0, times.interval - m_nCount);
    return std::max(0, times.life + times.interval - m_nCount);
}
