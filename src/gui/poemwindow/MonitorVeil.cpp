/*
 * Builds the veil as a frameless, topmost window that takes no focus and stays off the taskbar,
 * and paints its whole area in the one stored colour each time it is drawn.
 */
#include "gui/poemwindow/MonitorVeil.h"

#include "platform/services/TaskbarHint.h"

#include <QPainter>

MonitorVeil::MonitorVeil(std::uint32_t color)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus),
      m_color(color)
{
    setObjectName(QStringLiteral("monitorVeil"));
    setWindowTitle(QStringLiteral("Kindrest"));
    setWindowRole(QStringLiteral("veil"));
    // paintEvent fills every pixel, so Qt is told it need not clear or paint a background
    // underneath first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // The poem window keeps the keyboard: Escape there ends the reminder.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    platform::KeepOffTaskbar(this);
}

void MonitorVeil::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(m_color));
}
