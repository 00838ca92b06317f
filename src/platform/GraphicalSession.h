#pragma once

namespace platform
{

// Whether this process can reach a display to show windows on: an X11 or
// Wayland session, or a toolkit platform that needs none (offscreen, VNC,
// the framebuffer).
bool IsGraphicalSessionReachable();

// Ends the process with code 1 and one line on standard error when no display
// can be reached, before the toolkit (whose own advice would be to reinstall)
// or anything that writes a file starts. Returns true otherwise.
bool RequireGraphicalSession();

} // namespace platform
