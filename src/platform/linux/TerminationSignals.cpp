/*
 * Turns SIGTERM and SIGINT into a call of terminate on the event loop. The handler writes a byte
 * into one end of a socket pair, and a notifier on the other end, owned by context, reads it and
 * calls terminate.
 */
#include "platform/services/TerminationSignals.h"

#include <QObject>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace platform
{
namespace
{
// The handler only writes a byte that the event loop picks up.
int g_signalFds[2] = {-1, -1};

void OnTerminationSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(g_signalFds[0], &byte, 1);
}
} // namespace

void WatchTerminationSignals(QObject* context, std::function<void()> terminate)
{
    // The pair is made on the first call and kept; if it cannot be made, no handler is installed
    // and both signals keep their default action.
    if (g_signalFds[0] < 0 && socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalFds) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_signalFds[1], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context,
                     [terminate = std::move(terminate)]
                     {
                         char byte = 0;
                         // Draining the byte first stops the notifier from firing again for the
                         // same signal.
                         [[maybe_unused]] const ssize_t got = read(g_signalFds[1], &byte, 1);
                         terminate();
                     });
    struct sigaction action
    {
    };
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

} // namespace platform
