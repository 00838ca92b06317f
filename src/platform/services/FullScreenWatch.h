#pragma once

#include <optional>

namespace platform
{

// Whether the window the user works in fills the screen (a film, a slide
// show, a game), where the desktop tells: on X11 from _NET_ACTIVE_WINDOW and
// its _NET_WM_STATE. Nothing where it cannot be known.
std::optional<bool> IsActiveWindowFullScreen();

} // namespace platform
