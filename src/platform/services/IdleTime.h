#pragma once

#include <QDBusConnection>
#include <QObject>

#include <functional>
#include <optional>

namespace platform
{

// Milliseconds since the last key or pointer input, from X11's screen-saver
// extension; none off X11 or where the server lacks the extension.
std::optional<long long> X11IdleMilliseconds();

// How long the user has been away, from what this desktop offers: on X11 the
// screen-saver extension, on Wayland the session bus (the compositor's idle
// monitor, else the screen saver's idle time). A locked screen counts as
// idle for as long as it has been locked. Asked only when the cycle ticks;
// between ticks it only listens for the lock.
class IdleWatch final : public QObject
{
    Q_OBJECT

public:
    // Milliseconds on a clock that never goes back.
    using Clock = std::function<qint64()>;

    explicit IdleWatch(QObject* parent = nullptr);
    IdleWatch(const QDBusConnection& bus, Clock clock, QObject* parent = nullptr);

    // None where no source answers.
    std::optional<long long> IdleMilliseconds();
    std::optional<int> IdleMinutes();
    bool IsScreenLocked() const { return m_lockedSince.has_value(); }

private slots:
    void OnScreenSaverActiveChanged(bool active);

private:
    std::optional<long long> BusIdleMilliseconds();
    void AskLockOnce();

    QDBusConnection m_bus;
    Clock m_clock;
    bool m_bLockAsked = false;
    bool m_bLockKnown = false; // the screen saver answered about the lock
    std::optional<qint64> m_lockedSince;
};

} // namespace platform
