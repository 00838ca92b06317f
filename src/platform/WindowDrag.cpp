/*
 * Moves a window with the pointer while the left button is down, keeping the grabbed point under
 * the pointer. Press records that point, Move follows it, and Release tells whether the window
 * moved.
 */
#include "platform/WindowDrag.h"

#include <QMouseEvent>
#include <QWidget>

namespace platform
{

void WindowDrag::Press(const QWidget* window, const QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_bDragging = true;
    m_ptStart = window->pos();
    // A window at (100, 100) pressed at (130, 110) gives an offset of (30, 10), so a pointer at
    // (200, 150) puts the window at (170, 140).
    m_ptOffset = event->globalPosition().toPoint() - m_ptStart;
}

void WindowDrag::Move(QWidget* window, const QMouseEvent* event) const
{
    if (m_bDragging)
        window->move(event->globalPosition().toPoint() - m_ptOffset);
}

bool WindowDrag::Release(const QWidget* window, const QMouseEvent* event)
{
    if (!m_bDragging || event->button() != Qt::LeftButton)
        return false;
    m_bDragging = false;
    return window->pos() != m_ptStart;
}

} // namespace platform
