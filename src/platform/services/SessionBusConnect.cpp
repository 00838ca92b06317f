/*
 * Connects to the session bus on a detached thread and waits at most the given time, so a bus
 * daemon that never answers cannot block the caller.
 */
#include "platform/services/SessionBusConnect.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace platform
{

BusReach ConnectSessionBus(int milliseconds, QDBusConnection* connection)
{
    // Shared with the thread that connects, which may outlive this call.
    struct Attempt
    {
        std::mutex mutex;
        std::condition_variable done;
        std::optional<QDBusConnection> bus;
    };
    // Shared ownership lets the thread store its result even after this call has returned on a
    // time out.
    const auto attempt = std::make_shared<Attempt>();
    std::thread(
        [attempt]
        {
            QDBusConnection bus = QDBusConnection::sessionBus();
            const std::lock_guard<std::mutex> lock(attempt->mutex);
            attempt->bus = bus;
            attempt->done.notify_all();
        })
        .detach();
    std::unique_lock<std::mutex> lock(attempt->mutex);
    // The predicate covers a result that arrived before the wait began, and spurious wakeups.
    if (!attempt->done.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                [&] { return attempt->bus.has_value(); }))
        return BusReach::NoAnswer;
    *connection = *attempt->bus;
    return connection->isConnected() ? BusReach::Connected : BusReach::NoBus;
}

} // namespace platform
