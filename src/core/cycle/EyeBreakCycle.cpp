#include "core/cycle/EyeBreakCycle.h"

#include "core/cycle/ReminderCycle.h"

#include <algorithm>

EyeBreakCycle::EyeBreakCycle(ReminderCycle& cycle, QObject* parent)
    : QObject(parent), m_cycle(cycle)
{
    connect(&cycle, &ReminderCycle::minuteCounted, this, &EyeBreakCycle::OnMinuteCounted);
    // A poem reminder is a longer break: the count starts over at its start
    // and again at its end, and an eye break on screen gives way to it.
    connect(&cycle, &ReminderCycle::poemWindowWanted, this,
            [this](bool preview)
            {
                if (preview)
                    return;
                DropShowing();
                StartOver();
            });
    connect(&cycle, &ReminderCycle::reminderEnded, this, [this] { StartOver(); });
    connect(&cycle, &ReminderCycle::naturalBreakEnded, this, [this] { StartOver(); });
    connect(&cycle, &ReminderCycle::stateChanged, this,
            [this]
            {
                // Working time starts from 0, for the reminders as for these.
                const bool off = m_cycle.IsTimeOff();
                if (m_bWasTimeOff && !off)
                    StartOver();
                m_bWasTimeOff = off;
                if (!m_cycle.IsPaused() && !off)
                    return;
                StopWaiting();
                DropShowing();
            });
}

void EyeBreakCycle::SetSettings(const Settings& settings)
{
    const bool wasOn = m_settings.on;
    m_settings = settings;
    if (!settings.on)
    {
        StopWaiting();
        DropShowing();
    }
    if (settings.on != wasOn)
        m_nCount = 0;
}

std::optional<int> EyeBreakCycle::MinutesToNext() const
{
    if (!m_settings.on)
        return std::nullopt;
    return std::max(0, m_settings.everyMinutes - m_nCount);
}

int EyeBreakCycle::MinutesToNextShown() const
{
    if (!m_settings.on || m_bShowing || m_cycle.IsPaused() || m_cycle.IsTimeOff() ||
        m_cycle.IsReminderShowing())
        return -1;
    const int minutes = std::max(0, m_settings.everyMinutes - m_nCount);
    // Due already: it waits for a lull or a hold's end.
    if (minutes == 0)
        return 0;
    // At its minute the reminder must still be further off than the quiet
    // time before it.
    if (m_cycle.RemainingMinutes() - minutes <= kQuietMinutesBeforeReminder)
        return -1;
    return minutes;
}

bool EyeBreakCycle::TakeNow()
{
    if (m_bShowing || m_cycle.IsReminderShowing())
        return false;
    Show();
    return true;
}

void EyeBreakCycle::OnMinuteCounted()
{
    if (!m_settings.on || m_bShowing || m_bWaiting)
        return;
    // Away from the keys as long as an eye break lasts: one was taken.
    const std::optional<qint64> idle = Idle();
    if (idle && *idle >= 1000LL * m_settings.seconds)
    {
        m_nCount = 0;
        return;
    }
    if (++m_nCount < m_settings.everyMinutes)
        return;
    // The poem reminder is near (or comes at this very minute) and starts
    // the count over; a poem reminder on screen is a break already.
    if (m_cycle.RemainingMinutes() <= kQuietMinutesBeforeReminder || m_cycle.IsReminderShowing())
        return;
    // A meeting or another hold keeps it back as it would a reminder.
    if (m_cycle.HoldNow() != ReminderCycle::HoldReason::None)
        return;
    if (!idle || *idle >= kLullMs || !m_clock)
    {
        Show();
        return;
    }
    m_bWaiting = true;
    m_waitStartMs = m_clock();
    emit lullWaitStarted();
}

bool EyeBreakCycle::CheckLull()
{
    if (!m_bWaiting)
        return false;
    if (m_cycle.IsReminderShowing() || m_cycle.IsPaused() || m_cycle.IsTimeOff())
    {
        StopWaiting();
        return false;
    }
    const std::optional<qint64> idle = Idle();
    if (idle && *idle < kLullMs && m_clock && m_clock() - m_waitStartMs < kMaxLullWaitMs)
        return true;
    Show();
    return false;
}

void EyeBreakCycle::Show()
{
    m_bWaiting = false;
    m_bShowing = true;
    emit eyeBreakWanted(m_settings.seconds);
}

void EyeBreakCycle::DropShowing()
{
    if (!m_bShowing)
        return;
    m_bShowing = false;
    emit eyeBreakDropped();
}

void EyeBreakCycle::StopWaiting()
{
    m_bWaiting = false;
}

void EyeBreakCycle::StartOver()
{
    StopWaiting();
    m_nCount = 0;
}

void EyeBreakCycle::EyeBreakClosed(bool closedEarly)
{
    if (!m_bShowing)
        return;
    m_bShowing = false;
    m_nCount = 0;
    emit eyeBreakFinished(closedEarly);
}
