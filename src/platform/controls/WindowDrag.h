#pragma once

#include <QObject>
#include <QPoint>

class QMouseEvent;
class QWidget;

namespace platform
{

// Moves a frameless window with the left mouse button held down, anywhere on
// it that takes no click itself. Installed on the window, and owned by it.
class WindowDrag final : public QObject
{
    Q_OBJECT

public:
    enum class Mover
    {
        // The program follows the pointer itself.
        Program,
        // The window manager moves it, as if its caption had been grabbed;
        // the program only where the window manager cannot.
        WindowManagerFirst,
    };

    WindowDrag(QWidget* window, Mover mover);

signals:
    // A drag that moved the window ended: a click that leaves it where it
    // was is no drag.
    void dropped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Press(const QMouseEvent* event);
    void Move(const QMouseEvent* event) const;
    void Release(const QMouseEvent* event);

    QWidget* m_pWindow;
    Mover m_mover;
    bool m_bDragging = false;
    QPoint m_ptOffset;
    QPoint m_ptStart;
};

} // namespace platform
