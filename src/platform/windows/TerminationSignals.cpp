#include "platform/services/TerminationSignals.h"

namespace platform
{

// A window program has no console whose Ctrl+C or close would reach it; the
// system's requests to end come to its windows, and the toolkit turns them
// into the application's own (the session's end among them).
void WatchTerminationSignals(QObject*, std::function<void()>) {}

} // namespace platform
