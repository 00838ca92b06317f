/*
 * Exposes a ReminderCycle and the eye-break callbacks as one control object. Its public slots act
 * on the cycle, and its read-only properties report its status. The session bus and the control
 * pipe reach the same slots. Each slot checks the caller with CallerAllowed, then reports a
 * refusal either as a bus error reply or, for a call not from the bus, into m_refusal for
 * TakeRefusal. StatusMayHaveChanged only acts after a successful Export. It queues one
 * AnnounceChanges, which diffs the properties against the last snapshot and sends
 * PropertiesChanged with only the changed ones.
 */
#include "gui/app/ControlService.h"

#include "core/control/Duration.h"
#include "core/cycle/CycleState.h"
#include "core/cycle/ReminderCycle.h"

#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>

#include <algorithm>
#include <utility>

// m_bus is replaced by Export. Until then m_bExported stays false, so the destructor and
// StatusMayHaveChanged never use it.
ControlService::ControlService(ReminderCycle& cycle, Actions actions, QObject* parent)
    : QObject(parent), m_cycle(cycle), m_actions(std::move(actions)),
      m_bus(QStringLiteral("kindrest-not-exported"))
{
}

ControlService::~ControlService()
{
    // Cleans up only after a successful Export: first the object path, then the name.
    if (!m_bExported)
        return;
    m_bus.unregisterObject(control::kBusPath);
    if (m_bus.interface() != nullptr)
        m_bus.interface()->unregisterService(control::kBusService);
}

platform::NameOwning ControlService::Export(const QDBusConnection& bus)
{
    m_bus = bus;
    // The member connection is kept even when unconnected, but m_bExported stays false.
    if (!m_bus.isConnected())
        return platform::NameOwning::NoBus;
    // The object first: the name's first caller must find it.
    if (!m_bus.registerObject(control::kBusPath, this,
                              QDBusConnection::ExportAllSlots |
                                  QDBusConnection::ExportAllProperties))
        return platform::NameOwning::Taken;
    // The snapshot is taken before the name is owned. The first announcement then compares against
    // the state at export rather than an empty map, which would report every property.
    m_lastProperties = PropertiesOf(Status());
    const platform::NameOwning owning = platform::OwnBusName(m_bus, control::kBusService);
    // On any outcome but Owned, the object is withdrawn again and m_bExported stays false, so
    // nothing is ever announced.
    if (owning != platform::NameOwning::Owned)
    {
        m_bus.unregisterObject(control::kBusPath);
        return owning;
    }
    m_bExported = true;
    return owning;
}

void ControlService::StatusMayHaveChanged()
{
    // Several calls in one event queue just one AnnounceChanges.
    if (!m_bExported || m_bAnnounceQueued)
        return;
    m_bAnnounceQueued = true;
    QMetaObject::invokeMethod(this, &ControlService::AnnounceChanges, Qt::QueuedConnection);
}

void ControlService::AnnounceChanges()
{
    // Cleared first, so that any later StatusMayHaveChanged queues a fresh announcement.
    m_bAnnounceQueued = false;
    const QVariantMap now = PropertiesOf(Status());
    QVariantMap changed;
    // If only MinutesToNextReminder went from 12 to 11, then `changed` holds that one key.
    for (auto it = now.constBegin(); it != now.constEnd(); ++it)
        if (m_lastProperties.value(it.key()) != it.value())
            changed.insert(it.key(), it.value());
    m_lastProperties = now;
    if (changed.isEmpty())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(
        control::kBusPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"));
    // The PropertiesChanged arguments are the interface name, the changed values, and an empty
    // list of invalidated names.
    signal << control::kBusInterface << changed << QStringList();
    m_bus.send(signal);
}

ControlStatus ControlService::Status() const
{
    ControlStatus status = StatusOfCycle(m_cycle);
    status.eyeBreaksOn = EyeBreaksOn();
    status.minutesToNextEyeBreak = MinutesToNextEyeBreak();
    status.skipsLeftToday = SkipsLeftToday();
    return status;
}

QString ControlService::State() const
{
    return StatusOfCycle(m_cycle).state;
}

int ControlService::MinutesToNextReminder() const
{
    return StatusOfCycle(m_cycle).minutesToNextReminder;
}

qlonglong ControlService::PausedUntil() const
{
    return StatusOfCycle(m_cycle).pausedUntil;
}

int ControlService::IntervalMinutes() const
{
    return m_cycle.GetTimes().interval;
}

int ControlService::LifeMinutes() const
{
    return m_cycle.GetTimes().life;
}

QString ControlService::HoldReason() const
{
    return StatusOfCycle(m_cycle).holdReason;
}

qlonglong ControlService::HoldUntil() const
{
    return StatusOfCycle(m_cycle).holdUntil;
}

bool ControlService::EyeBreaksOn() const
{
    // An unset callback reads as off.
    return m_eyeBreaks.on && m_eyeBreaks.on();
}

int ControlService::MinutesToNextEyeBreak() const
{
    // -1 when eye breaks are off, or when no callback gives the time.
    return EyeBreaksOn() && m_eyeBreaks.minutesToNext ? m_eyeBreaks.minutesToNext() : -1;
}

int ControlService::SkipsLeftToday() const
{
    return m_eyeBreaks.skipsLeft ? m_eyeBreaks.skipsLeft() : -1;
}

bool ControlService::CallerAllowed()
{
    // Calls not from the bus, such as the control pipe's, pass without a check; a bus caller must
    // be this user.
    if (!calledFromDBus() || platform::SenderIsThisUser(connection(), message().service()))
        return true;
    sendErrorReply(QDBusError::AccessDenied, tr("Only this user controls Kindrest"));
    return false;
}

void ControlService::Refuse(const QString& errorName, const QString& message)
{
    // A bus caller gets an error reply at once; a direct caller finds the refusal through
    // TakeRefusal.
    if (calledFromDBus())
        sendErrorReply(errorName, message);
    else
        m_refusal = Refusal{errorName, message};
}

ControlService::Refusal ControlService::TakeRefusal()
{
    return std::exchange(m_refusal, Refusal{});
}

void ControlService::TakeBreakNow()
{
    if (CallerAllowed())
        m_cycle.TakeBreakNow();
}

void ControlService::TakeEyeBreakNow()
{
    if (!CallerAllowed())
        return;
    // A missing takeNow callback is refused the same way as a break already on screen.
    if (!m_eyeBreaks.takeNow || !m_eyeBreaks.takeNow())
        return Refuse(control::kRefusedError, tr("A break is showing"));
}

void ControlService::Pause(uint minutes)
{
    if (!CallerAllowed())
        return;
    // 0 passes this check; only values above kMaxDurationMinutes are refused.
    if (minutes > uint(kMaxDurationMinutes))
        return Refuse(QDBusError::errorString(QDBusError::InvalidArgs),
                      tr("A pause lasts at most %1 minutes (a year); 0 pauses until Resume")
                          .arg(kMaxDurationMinutes));
    m_cycle.Pause(static_cast<int>(minutes));
}

void ControlService::Resume()
{
    if (CallerAllowed())
        m_cycle.Resume();
}

void ControlService::Postpone(uint minutes)
{
    if (!CallerAllowed())
        return;
    // The reminder comes back at most one interval later; a longer wait would
    // silently be cut to it.
    const int interval = m_cycle.GetTimes().interval;
    // std::max keeps the upper bound at least 1. With an interval of 20, 0 and 21 are refused and
    // 1 to 20 go on.
    if (minutes < 1 || minutes > uint(std::max(1, interval)))
        return Refuse(QDBusError::errorString(QDBusError::InvalidArgs),
                      tr("Postpone takes 1 to %1 minutes (the interval)").arg(interval));
    // The argument is checked before the cycle's state, so a bad value is reported even when no
    // reminder is showing.
    if (!m_cycle.IsReminderShowing())
        return Refuse(control::kRefusedError, tr("No reminder is showing"));
    if (!m_cycle.CanPostpone())
        return Refuse(control::kRefusedError, tr("This reminder was postponed once already"));
    m_cycle.Postpone(static_cast<int>(minutes));
}

void ControlService::StartMeeting(uint minutes)
{
    if (!CallerAllowed())
        return;
    if (minutes > uint(kMaxDurationMinutes))
        return Refuse(QDBusError::errorString(QDBusError::InvalidArgs),
                      tr("A meeting lasts at most %1 minutes (a year); 0 lasts until it is ended")
                          .arg(kMaxDurationMinutes));
    m_cycle.StartMeeting(static_cast<int>(minutes));
}

void ControlService::EndMeeting()
{
    if (!CallerAllowed())
        return;
    if (!m_cycle.IsInMeeting())
        return Refuse(control::kRefusedError, tr("No meeting is on"));
    m_cycle.EndMeeting();
}

void ControlService::ShowMainWindow()
{
    if (CallerAllowed() && m_actions.showMainWindow)
        m_actions.showMainWindow();
}

void ControlService::Quit()
{
    if (!CallerAllowed() || !m_actions.quit)
        return;
    // The caller gets its reply before the program goes.
    QMetaObject::invokeMethod(
        this, [quit = m_actions.quit] { quit(); }, Qt::QueuedConnection);
}
