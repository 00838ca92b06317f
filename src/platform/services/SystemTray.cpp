/*
 * Answers whether a tray exists from the test override when one is set, else from the toolkit.
 */
#include "platform/services/SystemTray.h"

#include <QSystemTrayIcon>

namespace platform
{
namespace
{
std::optional<bool> g_override;
}

bool IsSystemTrayAvailable()
{
    return g_override.value_or(QSystemTrayIcon::isSystemTrayAvailable());
}

void SetSystemTrayAvailableOverride(std::optional<bool> available)
{
    g_override = available;
}

} // namespace platform
