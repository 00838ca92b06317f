#include "platform/WorkArea.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace platform
{
namespace
{
bool g_bFollowPointer = true;
}

QRect GetWorkArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

QRect GetReminderWorkArea()
{
    if (g_bFollowPointer)
    {
        // The monitor the user is looking at, as far as the pointer tells.
        if (const QScreen* screen = QGuiApplication::screenAt(QCursor::pos()))
            return screen->availableGeometry();
    }
    return GetWorkArea();
}

void SetRemindersFollowPointer(bool follow)
{
    g_bFollowPointer = follow;
}

bool RemindersFollowPointer()
{
    return g_bFollowPointer;
}

} // namespace platform
