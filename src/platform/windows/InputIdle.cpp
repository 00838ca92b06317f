#include "platform/services/IdleTime.h"

#include <windows.h>

namespace platform
{

std::optional<long long> SystemInputIdleMilliseconds()
{
    // The tick of the last input in this session, against the tick now.
    LASTINPUTINFO last{};
    last.cbSize = sizeof last;
    if (!GetLastInputInfo(&last))
        return std::nullopt;
    return TicksSince(GetTickCount(), last.dwTime);
}

} // namespace platform
