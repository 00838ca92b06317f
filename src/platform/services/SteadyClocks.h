#pragma once

#include <QtGlobal>

namespace platform
{

// Milliseconds since boot on a clock the date setting cannot move and that
// runs on while the machine sleeps: what a pause of 30 minutes is counted on.
qint64 BootClockMilliseconds();

// Milliseconds on a clock the date setting cannot move either, but that stops
// while the machine sleeps. How far the boot clock ran ahead of it is the
// time spent suspended. Where the system has no such pair, both are the same
// clock, and no suspend shows.
qint64 AwakeClockMilliseconds();

} // namespace platform
