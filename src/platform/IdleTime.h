#pragma once

#include <optional>

namespace platform
{

// Minutes since the user last touched keyboard or mouse, where the desktop
// tells: on X11 through the screen-saver extension. Nothing elsewhere.
std::optional<int> UserIdleMinutes();
// The same in milliseconds, for tests that cannot wait minutes.
std::optional<long long> UserIdleMilliseconds();

} // namespace platform
