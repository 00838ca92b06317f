#pragma once

#include <QDBusConnection>
#include <QString>

namespace platform
{

// Who owns a well-known name on a bus. A bus may let other users in, and any
// of them may take a name first: only a connection of this user is asked
// anything, and at its own unique name, so that the name cannot change hands
// between the check and the call.
struct BusNameOwner
{
    enum Status
    {
        None,      // nobody owns it, or there is no bus
        ThisUser,  // uniqueName runs as the user expected
        OtherUser, // another user's connection has it
        NoAnswer,  // the bus itself did not answer in time
    } status = None;
    QString uniqueName;
};

// Asks the bus, with bounded waits, who owns `name` and as which user; the
// owner is this user's when it runs as `expectedUid`.
BusNameOwner FindBusNameOwner(const QDBusConnection& bus, const QString& name, uint expectedUid);
// The same for the user this process runs as.
BusNameOwner FindBusNameOwner(const QDBusConnection& bus, const QString& name);
bool NameOwnerIsThisUser(const QDBusConnection& bus, const QString& name);

} // namespace platform
