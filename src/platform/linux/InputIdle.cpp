#include "platform/services/IdleTime.h"

#include <QtGlobal>

namespace platform
{

std::optional<long long> SystemInputIdleMilliseconds()
{
    // Under Wayland an X server sees only the input of its own clients.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return std::nullopt;
    return X11IdleMilliseconds();
}

} // namespace platform
