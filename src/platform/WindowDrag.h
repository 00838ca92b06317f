#pragma once

#include <QPoint>

class QMouseEvent;
class QWidget;

namespace platform
{

// Moves a frameless window with the left mouse button held down.
class WindowDrag final
{
public:
    void Press(const QWidget* window, const QMouseEvent* event);
    void Move(QWidget* window, const QMouseEvent* event) const;
    // True when this release ended a drag that moved the window: a click
    // that leaves it where it was is no drag.
    bool Release(const QWidget* window, const QMouseEvent* event);

private:
    bool m_bDragging = false;
    QPoint m_ptOffset;
    QPoint m_ptStart;
};

} // namespace platform
