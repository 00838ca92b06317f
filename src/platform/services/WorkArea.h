#pragma once

#include <QRect>

#include <optional>

class QScreen;

namespace platform
{

// The primary screen without panels and taskbars, in screen coordinates.
QRect GetWorkArea();

// The screen reminders and their alerts go to: the monitor that holds the
// mouse pointer when they follow it, else the primary screen. Null without
// any screen.
QScreen* GetReminderScreen(bool followPointer);

// That screen's work area.
QRect GetReminderWorkArea(bool followPointer);

// A screen's work area; an empty rectangle for none. Its changes come as the
// screen's availableGeometryChanged.
QRect GetWorkAreaOf(const QScreen* screen);

// Whether a program places its own windows: not on native Wayland, where the
// compositor does, and a window picks its monitor only by going full screen.
bool ProgramPlacesWindows();

// Tests: a screen's work area as a panel would leave it (nothing: the
// screen's own again), told to the screen's watchers as a real change is.
void SetWorkAreaOverride(QScreen* screen, std::optional<QRect> area);

} // namespace platform
