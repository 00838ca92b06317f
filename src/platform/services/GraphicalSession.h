#pragma once

namespace platform
{

// Whether this process can reach a display to show windows on: an X11 or
// Wayland session, or a toolkit platform that needs none (offscreen, VNC,
// the framebuffer).
bool IsGraphicalSessionReachable();

// Says in one line on standard error that no display can be reached, and
// returns false, when that is so; the toolkit's own advice would be to
// reinstall. Returns true otherwise.
bool RequireGraphicalSession();

} // namespace platform
