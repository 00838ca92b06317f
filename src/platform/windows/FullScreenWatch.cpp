#include "platform/services/FullScreenWatch.h"

#include <windows.h>

#include <shellapi.h>

namespace platform
{

std::optional<bool> IsActiveWindowFullScreen()
{
    // What the shell keeps notifications back for: a full-screen program,
    // a full-screen game, a presentation.
    QUERY_USER_NOTIFICATION_STATE state{};
    if (FAILED(SHQueryUserNotificationState(&state)))
        return std::nullopt;
    return state == QUNS_BUSY || state == QUNS_RUNNING_D3D_FULL_SCREEN ||
           state == QUNS_PRESENTATION_MODE;
}

} // namespace platform
