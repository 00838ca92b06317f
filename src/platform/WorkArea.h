#pragma once

#include <QRect>

namespace platform
{

// The primary screen without panels and taskbars, in screen coordinates.
QRect GetWorkArea();

// Where reminders and their alerts go: the work area of the monitor that
// holds the mouse pointer while that rule is on (the default), else the
// primary screen's.
QRect GetReminderWorkArea();
void SetRemindersFollowPointer(bool follow);
bool RemindersFollowPointer();

} // namespace platform
