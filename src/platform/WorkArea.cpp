#include "platform/WorkArea.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform
{

QRect GetWorkArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

} // namespace platform
