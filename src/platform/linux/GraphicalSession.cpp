#include "platform/services/GraphicalSession.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform
{
#if !defined(_WIN32) && !defined(__APPLE__)
namespace
{
bool IsSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] != '\0';
}
} // namespace
#endif

bool IsGraphicalSessionReachable()
{
#if defined(_WIN32) || defined(__APPLE__)
    return true;
#else
    if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"))
        return true;
    // A platform named outright is the user's choice; only the two that
    // talk to a session need one.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform == nullptr || platform[0] == '\0')
        return false;
    return std::strncmp(platform, "xcb", 3) != 0 && std::strncmp(platform, "wayland", 7) != 0;
#endif
}

bool RequireGraphicalSession()
{
    if (IsGraphicalSessionReachable())
        return true;
    std::fputs("Kindrest: no graphical session to show its windows on (neither DISPLAY nor "
               "WAYLAND_DISPLAY is set); start it from a desktop session, or run `make run` "
               "in its source folder for a virtual display.\n",
               stderr);
    return false;
}

} // namespace platform
