/*
 * Builds the tray icon's menu and keeps the icon's tooltip, picture and menu entries in step with
 * the reminder cycle. The constructor fills the menu: the cycle's actions call it directly, while
 * Open, About and Exit only emit signals for the main window. Attach hands the menu to the tray
 * icon and draws it once. After that, UpdateState runs at each change of the cycle, building the
 * tooltip from StateText and EyeBreakText and writing only what differs.
 */
#include "gui/app/TrayControl.h"

#include "core/cycle/ReminderCycle.h"
#include "gui/app/KindrestPropSheet.h"
#include "platform/services/ResourceIcon.h"

#include <QLocale>
#include <QMenu>
#include <QSystemTrayIcon>

// The menu's lambdas hold the cycle by reference, so the cycle must outlive the menu, which goes
// with the window.
TrayControl::TrayControl(ReminderCycle& cycle, const QIcon& icon, QWidget* window)
    : QObject(window), m_cycle(cycle), m_hIcon(icon),
      m_hPausedIcon(platform::ResourceIcon(QStringLiteral(":/icons/kindrest-paused"))),
      m_pMenu(new QMenu(window))
{
    m_pMenu->setObjectName(QStringLiteral("trayMenu"));
    // The program's own controls of the cycle come first.
    m_pMenu->addAction(tr("Take a &Break Now"), this, [&cycle] { cycle.TakeBreakNow(); });
    QMenu* pause = m_pMenu->addMenu(tr("&Pause Reminders"));
    pause->setObjectName(QStringLiteral("pauseMenu"));
    // The labels are only marked for translation here and translated by tr(label) in the loop. A
    // count of 0 minutes is the open-ended entry.
    const std::pair<const char*, int> pauses[] = {{QT_TR_NOOP("30 Minutes"), 30},
                                                  {QT_TR_NOOP("1 Hour"), 60},
                                                  {QT_TR_NOOP("2 Hours"), 120},
                                                  {QT_TR_NOOP("Until I Resume"), 0}};
    for (const auto& [label, minutes] : pauses)
        pause->addAction(tr(label), this, [&cycle, minutes = minutes] { cycle.Pause(minutes); });
    // This action is kept, like the postpone and end-meeting ones, so UpdateState can show it only
    // while it applies.
    m_pResumeAction =
        m_pMenu->addAction(tr("&Resume Reminders"), this, [&cycle] { cycle.Resume(); });
    m_pPostponeAction =
        m_pMenu->addAction(tr("Remind Me in &5 Minutes"), this, [&cycle] { cycle.Postpone(5); });
    // A reminder due in a meeting waits for its end; the count goes on.
    QMenu* meeting = m_pMenu->addMenu(tr("In a &Meeting"));
    meeting->setObjectName(QStringLiteral("meetingMenu"));
    const std::pair<const char*, int> meetings[] = {{QT_TR_NOOP("30 Minutes"), 30},
                                                    {QT_TR_NOOP("1 Hour"), 60},
                                                    {QT_TR_NOOP("Until I End It"), 0}};
    for (const auto& [label, minutes] : meetings)
        meeting->addAction(tr(label), this,
                           [&cycle, minutes = minutes] { cycle.StartMeeting(minutes); });
    m_pEndMeetingAction =
        m_pMenu->addAction(tr("&End Meeting"), this, [&cycle] { cycle.EndMeeting(); });
    m_pMenu->addSeparator();
    m_pMenu->addAction(platform::ResourceIcon(QStringLiteral(":/icons/menu-open")), tr("&Open...."),
                       this, &TrayControl::openWanted);
    m_pMenu->addAction(platform::ResourceIcon(QStringLiteral(":/icons/menu-about")),
                       tr("&About...."), this, &TrayControl::aboutWanted);
    m_pMenu->addSeparator();
    m_pMenu->addAction(platform::ResourceIcon(QStringLiteral(":/icons/menu-exit")), tr("E&xit"),
                       this, &TrayControl::exitWanted);
}

void TrayControl::Attach(QSystemTrayIcon* trayIcon)
{
    m_pTrayIcon = trayIcon;
    m_pTrayIcon->setContextMenu(m_pMenu);
    UpdateState();
}

void TrayControl::UpdateState()
{
    // Until Attach there is no icon, so changes of the cycle before then do nothing.
    if (m_pTrayIcon == nullptr)
        return;
    const QString state = StateText();
    // Only what changed goes to the tray: each change is traffic with the
    // tray host, and this runs every minute.
    QString tip = KindrestPropSheet::TrayTooltip() + QLatin1Char('\n') + state;
    if (const QString eye = EyeBreakText(); !eye.isEmpty())
        tip += QLatin1Char('\n') + eye;
    if (m_pTrayIcon->toolTip() != tip)
        m_pTrayIcon->setToolTip(tip);
    // Comparing against the last icon shown means setIcon runs only when pausing or resuming flips
    // the state, not on every minute's tick.
    if (m_cycle.IsPaused() != m_bPausedIconShown)
    {
        m_bPausedIconShown = m_cycle.IsPaused();
        m_pTrayIcon->setIcon(m_bPausedIconShown ? m_hPausedIcon : m_hIcon);
    }
    m_pResumeAction->setVisible(m_cycle.IsPaused());
    m_pPostponeAction->setVisible(m_cycle.CanPostpone());
    m_pEndMeetingAction->setVisible(m_cycle.IsInMeeting());
}

QString TrayControl::EyeBreakText() const
{
    // Only beside "Next reminder in ...": a hold or a break away keeps eye
    // breaks back as it does reminders.
    if (!m_eyeBreakSource || m_cycle.IsPaused() || m_cycle.IsReminderShowing() ||
        m_cycle.GetHoldReason() != ReminderCycle::HoldReason::None || m_cycle.IsInNaturalBreak())
        return QString();
    // A negative count means no eye break is on its way, and the tooltip keeps two lines. A count
    // of 1 gives the singular text, and 7 gives "Next eye break in 7 minutes".
    const int minutes = m_eyeBreakSource();
    if (minutes < 0)
        return QString();
    return minutes == 1 ? tr("Next eye break in 1 minute")
                        : tr("Next eye break in %1 minutes").arg(minutes);
}

QString TrayControl::StateText() const
{
    using Hold = ReminderCycle::HoldReason;
    const QString hhmm = QStringLiteral("HH:mm");
    // The order decides which state is reported. A pause hides a showing reminder and any hold,
    // and a showing reminder hides a hold.
    if (m_cycle.IsPaused())
        return m_cycle.PausedUntil().isValid()
                   ? tr("Reminders paused until %1").arg(m_cycle.PausedUntil().toString(hhmm))
                   : tr("Reminders paused");
    if (m_cycle.IsReminderShowing())
        return tr("Reminder showing");
    switch (m_cycle.GetHoldReason())
    {
    case Hold::Meeting:
        return m_cycle.MeetingUntil().isValid()
                   ? tr("In a meeting until %1").arg(m_cycle.MeetingUntil().toString(hhmm))
                   : tr("In a meeting");
    case Hold::OutsideWorkingHours:
        // Time off can last past midnight, so the weekday is shown with the time, named in the
        // default locale.
        return m_cycle.TimeOffUntil().isValid()
                   ? tr("Outside working hours until %1")
                         .arg(QLocale().toString(m_cycle.TimeOffUntil(),
                                                 QStringLiteral("ddd HH:mm")))
                   : tr("Outside working hours");
    case Hold::FullScreen: return tr("Reminder waits: full-screen window");
    case Hold::DoNotDisturb: return tr("Reminder waits: do not disturb");
    case Hold::Microphone: return tr("Reminder waits: microphone in use");
    case Hold::Camera: return tr("Reminder waits: camera in use");
    case Hold::None: break;
    }
    // Only reached with no pause, no reminder and no hold, when the cycle is counting down.
    return tr("Next reminder in %1 minutes").arg(m_cycle.RemainingMinutes());
}
