#pragma once

class QWidget;

namespace platform
{

// Keeps a window that belongs to the program's main window (the reminder)
// out of the taskbar and the window switcher: a tool window for the toolkit,
// and on X11 the skip-taskbar and skip-pager states as well, which taskbars
// honour whatever window type they list. Call it before the window is first
// shown.
void KeepOffTaskbar(QWidget* window);

} // namespace platform
