#pragma once

#include <optional>

namespace platform
{

// Whether the desktop has a tray to put an icon in. Tests decide it for
// themselves, since the offscreen platform never has one.
bool IsSystemTrayAvailable();
void SetSystemTrayAvailableOverride(std::optional<bool> available);

} // namespace platform
