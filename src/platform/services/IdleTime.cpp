#include "platform/services/IdleTime.h"

#include "platform/services/X11.h"

#include <QDBusMessage>
#include <QDBusReply>

#include <algorithm>
#include <chrono>
#include <climits>

#if defined(KINDREST_HAVE_XCB_SCREENSAVER)
#include <xcb/screensaver.h>
#endif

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

qint64 SteadyMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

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

std::optional<long long> X11IdleMilliseconds()
{
#if defined(KINDREST_HAVE_XCB_SCREENSAVER)
    xcb_connection_t* connection = x11::Connection();
    if (connection == nullptr)
        return std::nullopt;
    const x11::Reply<xcb_screensaver_query_info_reply_t> reply(xcb_screensaver_query_info_reply(
        connection, xcb_screensaver_query_info(connection, x11::Root(connection)), nullptr));
    if (!reply)
        return std::nullopt; // the server has no screen-saver extension
    return static_cast<long long>(reply->ms_since_user_input);
#else
    return std::nullopt;
#endif
}

IdleWatch::IdleWatch(QObject* parent) : IdleWatch(QDBusConnection::sessionBus(), {}, parent) {}

IdleWatch::IdleWatch(const QDBusConnection& bus, Clock clock, QObject* parent)
    : QObject(parent), m_bus(bus), m_clock(clock ? std::move(clock) : Clock(SteadyMilliseconds))
{
    if (m_bus.isConnected())
        m_bus.connect(kScreenSaverService, kScreenSaverPath, kScreenSaverService,
                      QStringLiteral("ActiveChanged"), this,
                      SLOT(OnScreenSaverActiveChanged(bool)));
}

void IdleWatch::OnScreenSaverActiveChanged(bool active)
{
    m_bLockKnown = true;
    if (!active)
        m_lockedSince.reset();
    else if (!m_lockedSince)
        m_lockedSince = m_clock();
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
        OnScreenSaverActiveChanged(*active);
}

std::optional<long long> IdleWatch::BusIdleMilliseconds()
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

std::optional<long long> IdleWatch::IdleMilliseconds()
{
    AskLockOnce();
    std::optional<long long> idle = SystemInputIdleMilliseconds();
    if (!idle)
        idle = BusIdleMilliseconds();
    if (!idle && !m_bLockKnown)
        return std::nullopt;
    const long long locked = m_lockedSince ? m_clock() - *m_lockedSince : 0;
    return std::max(idle.value_or(0), locked);
}

std::optional<int> IdleWatch::IdleMinutes()
{
    const std::optional<long long> ms = IdleMilliseconds();
    if (!ms)
        return std::nullopt;
    return static_cast<int>(std::clamp<long long>(*ms / 60000, 0, INT_MAX));
}

} // namespace platform
