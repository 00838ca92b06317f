#pragma once

#include <QDBusConnection>
#include <QString>

namespace platform
{

// Whether the connection that owns name on this bus runs as this user. A bus
// may let other users in, and one of them could take a well-known name first:
// only a copy of this user's own is to be trusted with it. False too when the
// name has no owner (any more) or the bus cannot tell.
bool NameOwnerIsThisUser(const QDBusConnection& bus, const QString& name);

} // namespace platform
