#include "platform/services/WorkArea.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace platform
{
QRect GetWorkArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

QRect GetReminderWorkArea(bool followPointer)
{
    if (followPointer)
    {
        // The monitor the user is looking at, as far as the pointer tells.
        if (const QScreen* screen = QGuiApplication::screenAt(QCursor::pos()))
            return screen->availableGeometry();
    }
    return GetWorkArea();
}

} // namespace platform
