#include "platform/services/SteadyClocks.h"

#include <windows.h>

namespace platform
{

qint64 BootClockMilliseconds()
{
    // Counts on through sleep and hibernation.
    return qint64(GetTickCount64());
}

qint64 AwakeClockMilliseconds()
{
    // In 100 ns units, without the time asleep.
    ULONGLONG unbiased = 0;
    if (!QueryUnbiasedInterruptTime(&unbiased))
        return qint64(GetTickCount64());
    return qint64(unbiased / 10000);
}

} // namespace platform
