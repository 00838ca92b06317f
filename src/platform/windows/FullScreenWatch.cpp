/*
 * Reads the shell's notification state and tells from it whether a full-screen program, game or
 * presentation is active.
 */
#include "platform/services/FullScreenWatch.h"

#include "platform/windows/ShellState.h"

namespace platform
{

std::optional<QUERY_USER_NOTIFICATION_STATE> ShellNotificationState()
{
    QUERY_USER_NOTIFICATION_STATE state{};
    if (FAILED(SHQueryUserNotificationState(&state)))
        return std::nullopt;
    return state;
}

std::optional<bool> IsActiveWindowFullScreen()
{
    const auto state = ShellNotificationState();
    // A failed query stays unknown rather than counting as not full-screen.
    if (!state)
        return std::nullopt;
    return IsFullScreenState(*state);
}

} // namespace platform
