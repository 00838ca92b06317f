#pragma once

#include <functional>

class QObject;

namespace platform
{

// Calls `terminate` from the event loop when the system asks the program to
// end (SIGTERM, SIGINT), while `context` lives. Installed before the main
// window exists, so that a request during start-up is acted on once the
// event loop runs. Windows asks a window program through its windows
// (WM_CLOSE, WM_ENDSESSION), which the toolkit hands on: nothing here.
void WatchTerminationSignals(QObject* context, std::function<void()> terminate);

} // namespace platform
