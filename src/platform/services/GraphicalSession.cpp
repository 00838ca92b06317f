/*
 * Wraps IsGraphicalSessionReachable with a one-line reason on standard error when no display can
 * be reached, so the caller can stop.
 */
#include "platform/services/GraphicalSession.h"

#include <cstdio>

namespace platform
{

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
