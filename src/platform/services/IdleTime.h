#pragma once

#include <QDBusConnection>
#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>

namespace platform
{

// Milliseconds since the last key or pointer input, from X11's screen-saver
// extension; none off X11 or where the server lacks the extension (Linux's
// alone).
std::optional<long long> X11IdleMilliseconds();

// Milliseconds since the last key or pointer input, as the window system
// counts them: X11's (not under Wayland, where an X server sees only the
// input of its own clients), Windows' last input; none where it cannot tell.
std::optional<long long> SystemInputIdleMilliseconds();

// The milliseconds from the 32-bit tick count `then` to `now`: the count wraps
// after 49.7 days, so the difference is taken modulo 2^32, as Windows
// documents for its last-input time.
constexpr long long TicksSince(std::uint32_t now, std::uint32_t then)
{
    return static_cast<long long>(static_cast<std::uint32_t>(now - then));
}

// How long the user has been away, from what this system offers: on X11 the
// screen-saver extension, on Wayland the session bus (the compositor's idle
// monitor, else the screen saver's idle time), on Windows the last input. A
// locked screen (on Windows also a disconnected session) counts as idle for
// as long as it has been locked. Asked only when the cycle ticks; between
// ticks it only listens for the lock (the screen saver's signal on the bus,
// Windows' session changes).
class IdleWatch final : public QObject
{
    Q_OBJECT

public:
    // Milliseconds on a clock that never goes back.
    using Clock = std::function<qint64()>;

    explicit IdleWatch(QObject* parent = nullptr);
    // The bus is Linux's; Windows tells the lock without one.
    IdleWatch(const QDBusConnection& bus, Clock clock, QObject* parent = nullptr);

    // None where no source answers.
    std::optional<long long> IdleMilliseconds();
    std::optional<int> IdleMinutes();
    bool IsScreenLocked() const { return m_lockedSince.has_value(); }

signals:
    // The machine goes to sleep, and wakes, where the system says so as it
    // happens (Windows' power broadcasts). The cycle counts the time asleep
    // from the boot and awake clocks either way; these only say when.
    void suspending();
    void resumed();

private slots:
    void OnLockChanged(bool locked);

private:
    // Each system's own: where the lock is heard from, and an idle time
    // beside the window system's.
    void ListenForLock();
    void AskLockOnce();
    std::optional<long long> DesktopIdleMilliseconds();

    QDBusConnection m_bus;
    Clock m_clock;
    bool m_bLockAsked = false;
    bool m_bLockKnown = false; // the screen saver answered about the lock
    std::optional<qint64> m_lockedSince;
};

} // namespace platform
