#include "platform/services/SteadyClocks.h"

#include <time.h>

namespace platform
{

namespace
{

qint64 Milliseconds(clockid_t clock)
{
    timespec now{};
    // Both clocks exist on every kernel we run on; a failure reads as 0,
    // which only stops pauses and suspends from being seen as time passing.
    if (clock_gettime(clock, &now) != 0)
        return 0;
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

} // namespace

qint64 BootClockMilliseconds()
{
    return Milliseconds(CLOCK_BOOTTIME);
}

qint64 AwakeClockMilliseconds()
{
    return Milliseconds(CLOCK_MONOTONIC);
}

} // namespace platform
