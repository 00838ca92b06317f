#pragma once

#include <QIcon>
#include <QObject>

#include <functional>

class QAction;
class QMenu;
class QSystemTrayIcon;
class QWidget;
class ReminderCycle;

// The tray icon's menu and the look it gives the icon: the cycle's own
// controls, then the main window's entries; the tooltip and icon follow the
// cycle's state. The icon itself belongs to the main window.
class TrayControl final : public QObject
{
    Q_OBJECT

public:
    // The menu is the window's child, so it goes with the window.
    TrayControl(ReminderCycle& cycle, const QIcon& icon, QWidget* window);

    QMenu* Menu() const { return m_pMenu; }
    // From now on the icon carries the menu and tells the cycle's state.
    void Attach(QSystemTrayIcon* trayIcon);
    // The icon's look, tooltip and menu for the state of the cycle.
    void UpdateState();
    // The tooltip's second line: what the cycle does now, and why it waits.
    QString StateText() const;
    // Minutes to the next eye break, -1 while none is on its way; the
    // tooltip tells it while the cycle counts.
    void SetEyeBreakSource(std::function<int()> source) { m_eyeBreakSource = std::move(source); }
    // The tooltip's line of the next eye break; empty when none is to be told.
    QString EyeBreakText() const;

signals:
    void openWanted();
    void aboutWanted();
    void exitWanted();

private:
    ReminderCycle& m_cycle;
    QIcon m_hIcon;
    QIcon m_hPausedIcon;
    QMenu* m_pMenu;
    QSystemTrayIcon* m_pTrayIcon = nullptr;
    QAction* m_pResumeAction = nullptr;
    QAction* m_pPostponeAction = nullptr;
    QAction* m_pEndMeetingAction = nullptr;
    bool m_bPausedIconShown = false;
    std::function<int()> m_eyeBreakSource;
};
