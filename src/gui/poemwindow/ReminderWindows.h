#pragma once

#include "core/poemwindow/MonitorPlan.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QScreen>

#include <memory>
#include <vector>

class CPoemDisplayDlg;
class QWidget;

// The windows one reminder has beside its own poem window: a poem window or
// a veil on each other monitor, by the break rule. Shows them, keeps them in
// step with monitors that come, go or change, and ends them all at once. The
// reminder's own window belongs to the main settings page; this object only
// re-places it when its monitor changes or goes.
class ReminderWindows final : public QObject
{
    Q_OBJECT

public:
    explicit ReminderWindows(QObject* parent = nullptr);
    ~ReminderWindows() override;

    // A BreakRules::Monitors value, for the reminders from now on.
    void SetChoice(int choice) { m_nChoice = choice; }
    int GetChoice() const { return m_nChoice; }

    // Composes the other monitors' windows, hidden, beside a window made
    // ready ahead of its tick.
    void Prepare(CPoemDisplayDlg* main);
    // Shows them beside the reminder's own window, which is on screen now,
    // reusing what was prepared for it.
    void Show(CPoemDisplayDlg* main);
    // Off the screen at once (Escape); the objects go with End.
    void Hide();
    // Every window beside the reminder's own goes, and the monitors are no
    // longer watched.
    void End();
    // Whether the windows were made for that reminder window.
    bool IsFor(const CPoemDisplayDlg* main) const;

    // The windows beside the reminder's own, in the monitors' order.
    std::vector<QWidget*> GetWindows() const;

signals:
    // Escape on one of the other poem windows.
    void escapePressed();

private:
    struct Entry
    {
        QScreen* screen = nullptr; // compared only, never used once it is gone
        std::unique_ptr<QWidget> window;
        MonitorWindowPlan plan;
        bool onScreen = false; // shown (and logged) where the plan puts it
    };

    // Brings the windows in line with the monitors there are now, but going.
    void Replan(const QScreen* going = nullptr);
    void Watch(QScreen* screen);
    void StopWatching();

    int m_nChoice = 0;
    QPointer<CPoemDisplayDlg> m_pMain;
    bool m_bShown = false;
    std::vector<Entry> m_entries;
    std::vector<QMetaObject::Connection> m_watches;
};
