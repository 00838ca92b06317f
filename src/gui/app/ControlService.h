#pragma once

#include "core/control/ControlStatus.h"
#include "platform/services/SessionBus.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>

#include <functional>

class ReminderCycle;

// The running program on the session bus: the cycle's controls as methods,
// its state as properties, and PropertiesChanged when they change, so that
// panels and the command line can follow it without polling.
class ControlService final : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kindrest.Kindrest1")
    Q_PROPERTY(QString State READ State)
    Q_PROPERTY(int MinutesToNextReminder READ MinutesToNextReminder)
    Q_PROPERTY(qlonglong PausedUntil READ PausedUntil)
    Q_PROPERTY(int IntervalMinutes READ IntervalMinutes)
    Q_PROPERTY(int LifeMinutes READ LifeMinutes)
    Q_PROPERTY(QString HoldReason READ HoldReason)
    Q_PROPERTY(qlonglong HoldUntil READ HoldUntil)
    Q_PROPERTY(bool EyeBreaksOn READ EyeBreaksOn)
    Q_PROPERTY(int MinutesToNextEyeBreak READ MinutesToNextEyeBreak)
    Q_PROPERTY(int SkipsLeftToday READ SkipsLeftToday)

public:
    // What the cycle cannot do itself: the main window and the end of the run.
    struct Actions
    {
        std::function<void()> showMainWindow;
        std::function<void()> quit;
    };

    // The eye breaks and the daily budget, which live beside the cycle.
    struct EyeBreaks
    {
        std::function<bool()> on;
        std::function<int()> minutesToNext; // -1: none on its way
        std::function<int()> skipsLeft;     // -1: no budget
        std::function<bool()> takeNow;      // false: a break is on screen
    };

    ControlService(ReminderCycle& cycle, Actions actions, QObject* parent = nullptr);
    ~ControlService() override;

    // Without them the properties tell eye breaks off and no budget.
    void SetEyeBreaks(EyeBreaks eyeBreaks) { m_eyeBreaks = std::move(eyeBreaks); }

    // Puts the object on the bus and asks for the program's name there.
    platform::NameOwning Export(const QDBusConnection& bus);

    // Something of the cycle or its settings may have changed: the changed
    // properties are announced once the current event is handled, so that
    // one tick's several signals make one announcement.
    void StatusMayHaveChanged();

    // Why the last call that did not come over the bus was refused (the
    // control pipe's calls): an error name and its message, or empty names
    // when it was done; cleared by the reading.
    struct Refusal
    {
        QString name;
        QString message;
    };
    Refusal TakeRefusal();

    QString State() const;
    int MinutesToNextReminder() const;
    qlonglong PausedUntil() const;
    int IntervalMinutes() const;
    int LifeMinutes() const;
    QString HoldReason() const;
    qlonglong HoldUntil() const;
    bool EyeBreaksOn() const;
    int MinutesToNextEyeBreak() const;
    int SkipsLeftToday() const;

    // The cycle's status with the eye breaks' and the budget's: what the
    // properties tell, in one read.
    ControlStatus Status() const;

public slots:
    void TakeBreakNow();
    void TakeEyeBreakNow();
    void Pause(uint minutes);
    void Resume();
    void Postpone(uint minutes);
    void StartMeeting(uint minutes);
    void EndMeeting();
    void ShowMainWindow();
    void Quit();

private:
    // False, with an error reply sent, when the caller is not this user.
    bool CallerAllowed();
    void Refuse(const QString& errorName, const QString& message);
    void AnnounceChanges();

    ReminderCycle& m_cycle;
    Actions m_actions;
    EyeBreaks m_eyeBreaks;
    QDBusConnection m_bus;
    bool m_bExported = false;
    bool m_bAnnounceQueued = false;
    QVariantMap m_lastProperties;
    Refusal m_refusal;
};
