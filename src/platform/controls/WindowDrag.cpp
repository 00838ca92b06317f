/*
 * Moves a window by watching its mouse events: Press records where the window was and where the
 * pointer grabbed it, Move keeps that grab point under the pointer, and Release ends the drag and
 * emits dropped only if the position changed. With WindowManagerFirst a press hands the move to
 * the window manager, and the program follows the pointer itself only when that call fails or the
 * window has no native handle.
 */
#include "platform/controls/WindowDrag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace platform
{

WindowDrag::WindowDrag(QWidget* window, Mover mover)
    : QObject(window), m_pWindow(window), m_mover(mover)
{
    window->installEventFilter(this);
}

bool WindowDrag::eventFilter(QObject* watched, QEvent* event)
{
    // Never consumed: the window's own handlers still see every event.
    if (watched != m_pWindow)
        return false;
    switch (event->type())
    {
    case QEvent::MouseButtonPress: Press(static_cast<const QMouseEvent*>(event)); break;
    case QEvent::MouseMove: Move(static_cast<const QMouseEvent*>(event)); break;
    case QEvent::MouseButtonRelease: Release(static_cast<const QMouseEvent*>(event)); break;
    default: break;
    }
    return false;
}

void WindowDrag::Press(const QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // When the system move starts, m_bDragging stays false, so Move and Release ignore that drag
    // and dropped is not emitted for it.
    if (m_mover == Mover::WindowManagerFirst && m_pWindow->windowHandle() != nullptr &&
        m_pWindow->windowHandle()->startSystemMove())
        return;
    m_bDragging = true;
    m_ptStart = m_pWindow->pos();
    // Example: a press at (500, 300) on a window at (400, 250) gives an offset of (100, 50), so a
    // pointer later at (520, 310) puts the window at (420, 260).
    m_ptOffset = event->globalPosition().toPoint() - m_ptStart;
}

void WindowDrag::Move(const QMouseEvent* event) const
{
    if (m_bDragging)
        m_pWindow->move(event->globalPosition().toPoint() - m_ptOffset);
}

void WindowDrag::Release(const QMouseEvent* event)
{
    if (!m_bDragging || event->button() != Qt::LeftButton)
        return;
    m_bDragging = false;
    if (m_pWindow->pos() != m_ptStart)
        emit dropped();
}

} // namespace platform
