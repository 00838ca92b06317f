#pragma once

#include <windows.h>

#include <shellapi.h>

#include <optional>

namespace platform
{

// What the shell says about notifications now; none where it cannot tell.
std::optional<QUERY_USER_NOTIFICATION_STATE> ShellNotificationState();

// What the shell keeps notifications back for: a full-screen program, a
// full-screen game, a presentation.
constexpr bool IsFullScreenState(QUERY_USER_NOTIFICATION_STATE state)
{
    return state == QUNS_BUSY || state == QUNS_RUNNING_D3D_FULL_SCREEN ||
           state == QUNS_PRESENTATION_MODE;
}

// Quiet time, when the shell itself holds notifications back (documented as
// the first hour after a user's first sign-in): the one do-not-disturb it
// tells.
constexpr bool IsQuietTimeState(QUERY_USER_NOTIFICATION_STATE state)
{
    return state == QUNS_QUIET_TIME;
}

} // namespace platform
