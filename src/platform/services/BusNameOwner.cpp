/*
 * Compares the Unix user id the bus reports for the name's owner with this process's own; on
 * Windows it only asks whether the name is registered.
 */
#include "platform/services/BusNameOwner.h"

#include <QDBusConnectionInterface>
#include <QDBusReply>

#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace platform
{

bool NameOwnerIsThisUser(const QDBusConnection& bus, const QString& name)
{
    if (!bus.isConnected() || bus.interface() == nullptr)
        return false;
#if defined(_WIN32)
    // A session bus there is the user's own.
    return bus.interface()->isServiceRegistered(name).value();
#else
    const QDBusReply<uint> uid = bus.interface()->serviceUid(name);
    return uid.isValid() && uid.value() == ::getuid();
#endif
}

} // namespace platform
