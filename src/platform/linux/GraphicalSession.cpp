#include "platform/services/GraphicalSession.h"

#include <cstdlib>
#include <cstring>

namespace platform
{
namespace
{
bool IsSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] != '\0';
}
} // namespace

bool IsGraphicalSessionReachable()
{
    if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"))
        return true;
    // A platform named outright is the user's choice; only the two that
    // talk to a session need one.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform == nullptr || platform[0] == '\0')
        return false;
    return std::strncmp(platform, "xcb", 3) != 0 && std::strncmp(platform, "wayland", 7) != 0;
}

} // namespace platform
