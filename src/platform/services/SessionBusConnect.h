#pragma once

#include <QDBusConnection>

namespace platform
{

enum class BusReach
{
    Connected,
    NoBus,    // no session bus to reach (none set, or its socket refuses)
    NoAnswer, // the bus took no part in the connection within the time
};

// The session bus, waited for at most `milliseconds`: the bus library waits
// for a bus daemon without any limit (one stopped, or swapped out, keeps a
// command from ever ending). On NoAnswer a thread stays blocked in the
// library: the process should say so and end.
BusReach ConnectSessionBus(int milliseconds, QDBusConnection* connection);

} // namespace platform
