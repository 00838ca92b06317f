#include "platform/services/IdleTime.h"

#include "platform/windows/SessionWindow.h"

// The lock, a disconnected session, sleep and wake as Windows tells a window
// of the program's; the idle time itself is the last input's alone.
namespace platform
{

void IdleWatch::ListenForLock()
{
    auto* window = new SessionWindow(this);
    // Unregistered, nothing tells the lock: it is not known.
    m_bLockKnown = window->HearsSession();
    connect(window, &SessionWindow::awayChanged, this, &IdleWatch::OnLockChanged);
    connect(window, &SessionWindow::suspending, this, &IdleWatch::suspending);
    connect(window, &SessionWindow::resumed, this, &IdleWatch::resumed);
}

void IdleWatch::AskLockOnce()
{
    // Registering tells no state: a program starting with the session finds
    // it unlocked, and a lock already on at a start goes uncounted.
}

std::optional<long long> IdleWatch::DesktopIdleMilliseconds()
{
    return std::nullopt;
}

} // namespace platform
