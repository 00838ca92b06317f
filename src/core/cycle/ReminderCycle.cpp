#include "core/cycle/ReminderCycle.h"

#include "core/cycle/MinuteTimer.h"

#include <algorithm>
#include <climits>

ReminderCycle::ReminderCycle(MinuteTimer* timer, QObject* parent) : QObject(parent), m_pTimer(timer)
{
    connect(m_pTimer, &MinuteTimer::timeout, this, &ReminderCycle::Tick);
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
    const Times times = CurrentTimes();
    Restart(false);
    if (RulesStopTick(times))
        return;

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
    m_nCount = 0;
    emit remainingChanged();
    emit reminderEnded(how);
    emit reminderFinished();
}

bool ReminderCycle::IsReminderShowing() const
{
    const Times times = CurrentTimes();
    return !m_bPreview && m_nCount >= times.interval && m_nCount < times.interval + times.life;
}

int ReminderCycle::MinutesSuspended()
{
    if (!m_bootClock || !m_awakeClock)
        return 0;
    const qint64 asleep = m_bootClock() - m_awakeClock();
    const qint64 grown = m_asleepMs ? asleep - *m_asleepMs : 0;
    m_asleepMs = asleep;
    return static_cast<int>(std::clamp<qint64>(grown / 60000, 0, INT_MAX));
}

bool ReminderCycle::RulesStopTick(const Times& times)
{
    const int slept = MinutesSuspended();

    if (m_bPaused)
    {
        if (!m_pauseEndMs || !m_bootClock || m_bootClock() < *m_pauseEndMs)
            return true;
        Resume();
    }

    // A reminder on screen runs its life time whatever the user does.
    if (m_nCount >= times.interval)
        return false;

    if (m_rules.naturalBreakMinutes > 0)
    {
        std::optional<int> idle = m_idleSource ? m_idleSource() : std::nullopt;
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
                return true;
            }
        }
    }

    const bool due = m_nCount + 1 == times.interval;
    SetHolding(due && m_rules.holdForFullScreen && m_fullScreenSource && m_fullScreenSource());
    return m_bHolding;
}

void ReminderCycle::SetHolding(bool holding)
{
    if (holding == m_bHolding)
        return;
    m_bHolding = holding;
    emit stateChanged();
}

void ReminderCycle::Pause(int minutes)
{
    if (IsReminderShowing())
        emit poemWindowEnded();
    m_bPaused = true;
    m_pauseEndMs.reset();
    m_pausedUntil = QDateTime();
    if (minutes > 0 && m_bootClock)
    {
        m_pauseEndMs = m_bootClock() + 60000LL * minutes;
        const QDateTime now = m_clock ? m_clock() : QDateTime();
        if (now.isValid())
            m_pausedUntil = now.addSecs(60LL * minutes);
    }
    SetHolding(false);
    emit stateChanged();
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
    SetHolding(false);
    if (m_bInNaturalBreak)
    {
        m_bInNaturalBreak = false;
        emit naturalBreakEnded(0);
    }
    m_nCount = CurrentTimes().interval;
    emit remainingChanged();
    Show(false);
    emit alertDue();
}

void ReminderCycle::Postpone(int minutes)
{
    if (!IsReminderShowing())
        return;
    m_nextEnd = ReminderEnd::Postponed;
    emit poemWindowEnded(); // its end starts the count over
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
    if (m_nAlertMode == AlertMode_Startup)
        return std::max(0, times.interval - m_nCount);
    return std::max(0, times.life + times.interval - m_nCount);
}
