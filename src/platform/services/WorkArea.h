#pragma once

#include <QRect>

namespace platform
{

// The primary screen without panels and taskbars, in screen coordinates.
QRect GetWorkArea();

// Where reminders and their alerts go: the work area of the monitor that
// holds the mouse pointer when they follow it, else the primary screen's.
QRect GetReminderWorkArea(bool followPointer);

} // namespace platform
