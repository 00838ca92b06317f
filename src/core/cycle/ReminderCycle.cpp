#include "core/cycle/ReminderCycle.h"

#include "core/cycle/MinuteTimer.h"

#include <algorithm>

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

    const int count = ++m_nCount;
    if (count < times.interval)
    {
        emit remainingChanged();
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
        emit poemWindowEnded();
        m_nCount = 0;
        emit remainingChanged();
    }
}

void ReminderCycle::Show(bool preview)
{
    m_bPreview = preview;
    m_nAlertMode = preview ? AlertMode_Preview : AlertMode_Reminder;
    emit poemWindowWanted(preview);
}

void ReminderCycle::PoemClosed()
{
    if (m_bPreview)
        return; // a preview does not touch the count
    m_nCount = 0;
    emit remainingChanged();
    emit reminderFinished();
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
