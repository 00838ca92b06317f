/*
 * Gives screen work areas from the toolkit, with per-screen overrides set by tests taking
 * precedence; the reminder screen is the one under the pointer when asked for, else the primary
 * one.
 */
#include "platform/services/WorkArea.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <map>

namespace platform
{
namespace
{
std::map<const QScreen*, QRect>& Overrides()
{
    static std::map<const QScreen*, QRect> overrides;
    return overrides;
}
} // namespace

QRect GetWorkArea()
{
    return GetWorkAreaOf(QGuiApplication::primaryScreen());
}

QScreen* GetReminderScreen(bool followPointer)
{
    if (followPointer)
    {
        // The monitor the user is looking at, as far as the pointer tells.
        if (QScreen* screen = QGuiApplication::screenAt(QCursor::pos()))
            return screen;
    }
    return QGuiApplication::primaryScreen();
}

QRect GetReminderWorkArea(bool followPointer)
{
    return GetWorkAreaOf(GetReminderScreen(followPointer));
}

bool ProgramPlacesWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QRect GetWorkAreaOf(const QScreen* screen)
{
    if (screen == nullptr)
        return {};
    const auto found = Overrides().find(screen);
    return found != Overrides().end() ? found->second : screen->availableGeometry();
}

void SetWorkAreaOverride(QScreen* screen, std::optional<QRect> area)
{
    if (screen == nullptr)
        return;
    if (area)
        Overrides()[screen] = *area;
    else
        Overrides().erase(screen);
    // Watchers get the area now in force: the override, or the screen's own once the override is
    // removed.
    emit screen->availableGeometryChanged(GetWorkAreaOf(screen));
}

} // namespace platform
