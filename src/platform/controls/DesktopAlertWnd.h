#pragma once

#include "platform/controls/Accessibility.h"

#include <QIcon>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <QWidget>

class QLabel;
class QPushButton;
class QScreen;

namespace platform
{

class DesktopAlertWnd;

// Told when an alert closes by itself (its time ran out, or its close button);
// the alert must not be deleted inside this call.
class DesktopAlertOwner
{
public:
    virtual void OnAlertClosed(DesktopAlertWnd* alert) = 0;

protected:
    ~DesktopAlertOwner() = default;
};

struct DesktopAlertInfo
{
    QIcon m_hIcon;
    QString m_strText;
    QString m_strURL;
    unsigned m_nURLCmdID = 0;
};

// A small translucent popup with an icon, a text and a link line, that
// slides in near a corner of the work area and closes itself after a while.
// It never takes the focus and can be dragged with the mouse.
class DesktopAlertWnd : public QWidget, public AlertText
{
    Q_OBJECT

public:
    enum AnimationType
    {
        NoAnimation = 0,
        Slide = 2,
    };

    // (-1, -1): the default place, the bottom-right corner of the work area.
    static constexpr QPoint kDefaultPos{-1, -1};

    DesktopAlertWnd();
    ~DesktopAlertWnd() override;

    void SetAnimationType(AnimationType type) { m_animation = type; }
    void SetAnimationSpeed(int msPerStep) { m_nAnimationSpeed = msPerStep; }
    void SetTransparency(int alpha) { m_nTransparency = alpha; }
    void SetAutoCloseTime(int ms) { m_nAutoCloseTime = ms; }
    // Whether Create places it on the pointer's monitor or on the primary one.
    void SetFollowPointer(bool follow) { m_bFollowPointer = follow; }

    // Shows the alert at pos (see kDefaultPos) within the reminders' work
    // area, and places it so again whenever the work area of its screen
    // changes (a panel that starts after it, say). The owner hears of it
    // when it closes by itself.
    bool Create(DesktopAlertOwner* owner, const DesktopAlertInfo& info, QPoint pos);

    // The point it was created with, or where the user last dragged it.
    QPoint GetLastPos() const { return m_ptLastPos; }

    // Where an alert of that size goes for the requested point: the default
    // corner, or the point moved as little as needed to lie wholly inside.
    static QPoint Placement(const QRect& workArea, const QSize& size, QPoint requested);

    // The text and the link line, as a screen reader reads them.
    QString AccessibleAlertText() const override;

protected:
    // A link click; true when handled.
    virtual bool OnClickLinkButton(unsigned cmdId);
    // Escape while the alert has the keyboard (where the platform gives it
    // the focus after all); true when handled.
    virtual bool OnEscape() { return false; }
    void keyPressEvent(QKeyEvent* event) override;

    void paintEvent(QPaintEvent* event) override;

private:
    void CloseByItself();
    void AnimationStep();
    // Re-places the alert whenever that screen's work area changes.
    void WatchScreen(QScreen* screen);

    DesktopAlertOwner* m_pOwner = nullptr;
    AnimationType m_animation = NoAnimation;
    int m_nAnimationSpeed = 30;
    int m_nTransparency = 255;
    int m_nAutoCloseTime = 0;
    bool m_bFollowPointer = true;
    unsigned m_nCmdId = 0;
    QPoint m_ptLastPos = kDefaultPos;

    QLabel* m_pIcon;
    QLabel* m_pText;
    QPushButton* m_pLink;
    QPushButton* m_pClose;
    QTimer m_autoClose;
    QTimer m_animationTimer;
    int m_nRevealed = 0;
    QMetaObject::Connection m_screenWatch;
};

} // namespace platform
