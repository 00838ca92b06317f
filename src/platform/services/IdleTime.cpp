/*
 * Combines the window system's input idle time, a desktop fallback and how long the screen has
 * been locked into one idle figure.
 */
#include "platform/services/IdleTime.h"

#include <algorithm>
#include <chrono>
#include <climits>

namespace platform
{

namespace
{

qint64 SteadyMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

IdleWatch::IdleWatch(QObject* parent) : IdleWatch(QDBusConnection::sessionBus(), {}, parent) {}

// An empty clock is replaced by the steady clock, so m_clock can always be called.
IdleWatch::IdleWatch(const QDBusConnection& bus, Clock clock, QObject* parent)
    : QObject(parent), m_bus(bus), m_clock(clock ? std::move(clock) : Clock(SteadyMilliseconds))
{
    ListenForLock();
}

void IdleWatch::OnLockChanged(bool locked)
{
    m_bLockKnown = true;
    if (!locked)
        m_lockedSince.reset();
    else if (!m_lockedSince)
        m_lockedSince = m_clock();
}

std::optional<long long> IdleWatch::IdleMilliseconds()
{
    AskLockOnce();
    std::optional<long long> idle = SystemInputIdleMilliseconds();
    if (!idle)
        idle = DesktopIdleMilliseconds();
    // With no idle source, an answer about the lock still gives a figure (0 when unlocked).
    if (!idle && !m_bLockKnown)
        return std::nullopt;
    const long long locked = m_lockedSince ? m_clock() - *m_lockedSince : 0;
    // The longer one wins: 120000 ms since input with the screen locked 300000 ms ago gives
    // 300000.
    return std::max(idle.value_or(0), locked);
}

std::optional<int> IdleWatch::IdleMinutes()
{
    const std::optional<long long> ms = IdleMilliseconds();
    if (!ms)
        return std::nullopt;
    // Whole minutes, rounded down: 119999 ms gives 1.
    return static_cast<int>(std::clamp<long long>(*ms / 60000, 0, INT_MAX));
}

} // namespace platform
