#include "platform/services/DoNotDisturb.h"

#include "platform/services/AskHelper.h"

#include <QDBusMessage>
#include <QDBusVariant>

namespace platform
{

namespace
{

const QString kNotificationsService = QStringLiteral("org.freedesktop.Notifications");
const QString kXfconfService = QStringLiteral("org.xfce.Xfconf");

// A boolean in the reply's first argument, plain or in a variant; false for
// an error, a time out or anything else.
bool ReplyIsTrue(const QDBusMessage& reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    QVariant value = reply.arguments().first();
    if (value.canConvert<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value.metaType() == QMetaType::fromType<bool>() && value.toBool();
}

} // namespace

DoNotDisturb::DoNotDisturb(QDBusConnection bus, std::string helper)
    : m_bus(std::move(bus)), m_helper(std::move(helper))
{
}

DoNotDisturb::~DoNotDisturb() = default;

bool DoNotDisturb::IsOn()
{
    return NotificationsInhibited() || XfceDoNotDisturb() || GnomeBannersOff();
}

bool DoNotDisturb::NotificationsInhibited()
{
    if (!m_bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        kNotificationsService, QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << kNotificationsService << QStringLiteral("Inhibited");
    // A notification server started by the question would be one more
    // program running for nothing.
    call.setAutoStartService(false);
    return ReplyIsTrue(m_bus.call(call, QDBus::Block, kCallTimeoutMs));
}

bool DoNotDisturb::XfceDoNotDisturb()
{
    if (!m_bus.isConnected())
        return false;
    QDBusMessage call =
        QDBusMessage::createMethodCall(kXfconfService, QStringLiteral("/org/xfce/Xfconf"),
                                       kXfconfService, QStringLiteral("GetProperty"));
    call << QStringLiteral("xfce4-notifyd") << QStringLiteral("/do-not-disturb");
    call.setAutoStartService(false);
    return ReplyIsTrue(m_bus.call(call, QDBus::Block, kCallTimeoutMs));
}

bool DoNotDisturb::GnomeBannersOff()
{
    // GIO is loaded in the helper, never here.
    return AskGnomeBannersOff(m_helper, kCallTimeoutMs);
}

} // namespace platform
