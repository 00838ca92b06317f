#include "platform/services/IdleTime.h"

#include <QDBusMessage>
#include <QDBusReply>

#include <climits>

// The lock and the idle time as the desktop tells them on the session bus.
namespace platform
{

namespace
{

const QString kMutterService = QStringLiteral("org.gnome.Mutter.IdleMonitor");
const QString kMutterPath = QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core");
const QString kScreenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");

// A desktop service that hangs must not hold the tick for long.
constexpr int kCallTimeoutMs = 500;

// A desktop may answer any 64-bit count: one too large for us is idle for as
// long as we can say, never a negative count that reads as "active".
long long SaturatedMilliseconds(qulonglong ms)
{
    return ms > qulonglong(LLONG_MAX) ? LLONG_MAX : static_cast<long long>(ms);
}

template <typename T>
std::optional<T> Call(const QDBusConnection& bus, const QString& service, const QString& path,
                      const QString& method)
{
    if (!bus.isConnected())
        return std::nullopt;
    const QDBusReply<T> reply =
        bus.call(QDBusMessage::createMethodCall(service, path, service, method), QDBus::Block,
                 kCallTimeoutMs);
    if (!reply.isValid())
        return std::nullopt;
    return reply.value();
}

} // namespace

void IdleWatch::ListenForLock()
{
    if (m_bus.isConnected())
        m_bus.connect(kScreenSaverService, kScreenSaverPath, kScreenSaverService,
                      QStringLiteral("ActiveChanged"), this, SLOT(OnLockChanged(bool)));
}

void IdleWatch::AskLockOnce()
{
    // Later changes come with the signal.
    if (m_bLockAsked)
        return;
    m_bLockAsked = true;
    const std::optional<bool> active =
        Call<bool>(m_bus, kScreenSaverService, kScreenSaverPath, QStringLiteral("GetActive"));
    if (active)
        OnLockChanged(*active);
}

std::optional<long long> IdleWatch::DesktopIdleMilliseconds()
{
    if (const auto ms =
            Call<qulonglong>(m_bus, kMutterService, kMutterPath, QStringLiteral("GetIdletime")))
        return SaturatedMilliseconds(*ms);
    // Seconds, as the screen saver interface has it.
    if (const auto s = Call<uint>(m_bus, kScreenSaverService, kScreenSaverPath,
                                  QStringLiteral("GetSessionIdleTime")))
        return 1000LL * *s; // at most 2^32 seconds: no overflow
    return std::nullopt;
}

} // namespace platform
