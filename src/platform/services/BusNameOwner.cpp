#include "platform/services/BusNameOwner.h"

#include "platform/services/SessionBus.h"

#include <QDBusMessage>

#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace platform
{
namespace
{
// A question to the bus itself, waited for no longer than any other call.
QDBusMessage AskBus(const QDBusConnection& bus, const QString& method, const QString& name)
{
    QDBusMessage message = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), method);
    message << name;
    return bus.call(message, QDBus::Block, kBusCallTimeoutMs);
}

bool TimedOut(const QDBusMessage& reply)
{
    const QDBusError::ErrorType type = QDBusError(reply).type();
    return type == QDBusError::NoReply || type == QDBusError::Timeout ||
           type == QDBusError::TimedOut;
}

// Without an expected user any owner is taken (a system without user ids).
BusNameOwner Find(const QDBusConnection& bus, const QString& name, const uint* expectedUid)
{
    BusNameOwner owner;
    if (!bus.isConnected())
        return owner;
    const QDBusMessage unique = AskBus(bus, QStringLiteral("GetNameOwner"), name);
    if (unique.type() != QDBusMessage::ReplyMessage)
    {
        if (TimedOut(unique))
            owner.status = BusNameOwner::NoAnswer;
        return owner;
    }
    if (unique.arguments().isEmpty())
        return owner;
    owner.uniqueName = unique.arguments().front().toString();
    if (expectedUid == nullptr)
    {
        owner.status = BusNameOwner::ThisUser;
        return owner;
    }
    const QDBusMessage uid = AskBus(bus, QStringLiteral("GetConnectionUnixUser"), owner.uniqueName);
    if (uid.type() != QDBusMessage::ReplyMessage || uid.arguments().isEmpty())
    {
        // Gone in between, or a bus that cannot tell: nobody to trust.
        owner.status = TimedOut(uid) ? BusNameOwner::NoAnswer : BusNameOwner::None;
        owner.uniqueName.clear();
        return owner;
    }
    bool number = false;
    const uint ownerUid = uid.arguments().front().toUInt(&number);
    owner.status =
        number && ownerUid == *expectedUid ? BusNameOwner::ThisUser : BusNameOwner::OtherUser;
    return owner;
}
} // namespace

BusNameOwner FindBusNameOwner(const QDBusConnection& bus, const QString& name, uint expectedUid)
{
    return Find(bus, name, &expectedUid);
}

BusNameOwner FindBusNameOwner(const QDBusConnection& bus, const QString& name)
{
#if defined(_WIN32)
    // No user ids there, and the bus is the user's own.
    return Find(bus, name, nullptr);
#else
    return FindBusNameOwner(bus, name, ::getuid());
#endif
}

bool NameOwnerIsThisUser(const QDBusConnection& bus, const QString& name)
{
    return FindBusNameOwner(bus, name).status == BusNameOwner::ThisUser;
}

} // namespace platform
