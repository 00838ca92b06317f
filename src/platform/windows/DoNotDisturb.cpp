#include "platform/services/DoNotDisturb.h"

#include "platform/windows/ShellState.h"

// Windows tells a do-not-disturb through the shell's notification state
// alone: quiet time, as it documents it. Focus assist (priority only, alarms
// only, its automatic rules) has no documented interface, and counts as off.
namespace platform
{

DoNotDisturb::DoNotDisturb(QDBusConnection bus, std::string helper)
    : m_bus(std::move(bus)), m_helper(std::move(helper))
{
}

DoNotDisturb::~DoNotDisturb() = default;

bool DoNotDisturb::IsOn()
{
    const auto state = ShellNotificationState();
    return state && IsQuietTimeState(*state);
}

} // namespace platform
