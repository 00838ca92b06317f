#include "platform/services/SteadyClocks.h"

#include <QElapsedTimer>

#if defined(Q_OS_LINUX)
#include <time.h>
#elif defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace platform
{

namespace
{

#if defined(Q_OS_LINUX)
qint64 Milliseconds(clockid_t clock)
{
    timespec now{};
    // Both clocks exist on every kernel we run on; a failure reads as 0,
    // which only stops pauses and suspends from being seen as time passing.
    if (clock_gettime(clock, &now) != 0)
        return 0;
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}
#elif !defined(Q_OS_WIN)
qint64 ElapsedMilliseconds()
{
    static QElapsedTimer timer = []
    {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return timer.elapsed();
}
#endif

} // namespace

qint64 BootClockMilliseconds()
{
#if defined(Q_OS_LINUX)
    return Milliseconds(CLOCK_BOOTTIME);
#elif defined(Q_OS_WIN)
    // Counts on through sleep and hibernation.
    return qint64(GetTickCount64());
#else
    return ElapsedMilliseconds();
#endif
}

qint64 AwakeClockMilliseconds()
{
#if defined(Q_OS_LINUX)
    return Milliseconds(CLOCK_MONOTONIC);
#elif defined(Q_OS_WIN)
    // In 100 ns units, without the time asleep.
    ULONGLONG unbiased = 0;
    if (!QueryUnbiasedInterruptTime(&unbiased))
        return qint64(GetTickCount64());
    return qint64(unbiased / 10000);
#else
    return ElapsedMilliseconds();
#endif
}

} // namespace platform
