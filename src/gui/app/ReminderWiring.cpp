#include "gui/app/ReminderWiring.h"

#include "core/settings/ConfigManager.h"
#include "core/support/LogFile.h"
#include "gui/app/ControlRequests.h"
#include "gui/app/ControlService.h"
#include "gui/app/KindrestPropSheet.h"
#include "gui/app/TrayControl.h"
#include "gui/poemwindow/CPoemDisplayDlg.h"
#include "gui/settings/BreakRulesPage.h"
#include "gui/settings/KRMainSettingDlg.h"
#include "gui/statistics/StatisticsPage.h"
#include "platform/services/AskHelper.h"
#include "platform/services/ControlPipe.h"
#include "platform/services/DoNotDisturb.h"
#include "platform/services/FullScreenWatch.h"
#include "platform/services/SteadyClocks.h"
#include "platform/services/VideoDevices.h"

#include <QDBusConnection>
#include <QDateTime>
#include <QFileInfo>

namespace
{
HealthSetting* Settings()
{
    return ConfigManager::Instance()->GetHealthSetting();
}

// Connects every signal of the cycle after which what it shows may differ.
template <typename Receiver>
void ConnectEveryChange(ReminderCycle& cycle, Receiver* receiver, void (Receiver::*slot)())
{
    for (auto signal : {&ReminderCycle::remainingChanged, &ReminderCycle::stateChanged,
                        &ReminderCycle::reminderFinished, &ReminderCycle::poemWindowEnded})
        QObject::connect(&cycle, signal, receiver, slot);
    QObject::connect(&cycle, &ReminderCycle::poemWindowWanted, receiver, slot);
}

void LogHold(ReminderCycle::HoldReason reason, const char* edge)
{
    const bool timeOff = reason == ReminderCycle::HoldReason::OutsideWorkingHours;
    WriteLog("%s %s: %s", timeOff ? "Time off" : "Hold", edge,
             ReminderCycle::HoldReasonText(reason));
}
} // namespace

ReminderWiring::ReminderWiring(KindrestPropSheet& sheet, KRMainSettingDlg& page,
                               BreakRulesPage& rulesPage, StatisticsPage& statisticsPage)
    : m_sheet(sheet), m_page(page),
      m_history(page.Cycle(), [] { return QDateTime::currentDateTime(); }), m_eyes(page.Cycle())
{
    rulesPage.SetRulesOwner(&m_rules);
    statisticsPage.SetRulesOwner(&m_rules);
    statisticsPage.SetHistory(&m_history);
    GiveSources();
    // Observers first: rules that put the cycle in time off at once are
    // logged like any later change.
    ConnectObservers();
    ConnectEyeBreaks();
    ConnectSkipBudget();
    ApplyBreakRules();
}

ReminderWiring::~ReminderWiring()
{
    // Off the bus and the pipe first: no call may reach a cycle being taken
    // down.
    m_pPipe.reset();
    m_pControl.reset();
    // The page outlives the wiring by a moment; its cycle must not ask a
    // watch that is gone.
    ReminderCycle& cycle = m_page.Cycle();
    cycle.SetIdleSource({});
    for (auto reason :
         {ReminderCycle::HoldReason::Microphone, ReminderCycle::HoldReason::DoNotDisturb})
        cycle.SetHoldSource(reason, {});
}

void ReminderWiring::GiveSources()
{
    ReminderCycle& cycle = m_page.Cycle();
    // The interval and life time come from the saved settings, read afresh
    // at every use, never from the page's unsaved edits.
    cycle.SetTimesSource(
        []
        {
            return ReminderCycle::Times{Settings()->GetReminderInterval(),
                                        Settings()->GetReminderWindowLife()};
        });
    // A pause runs on the boot clock, which the date setting cannot move; the
    // wall clock only says when it ends. Time asleep, told by the boot clock
    // running ahead of the awake one, is a break.
    cycle.SetClock([] { return QDateTime::currentDateTime(); });
    cycle.SetBootClock(platform::BootClockMilliseconds);
    cycle.SetAwakeClock(platform::AwakeClockMilliseconds);
    // Time away from the computer is a break of its own.
    cycle.SetIdleSource([this] { return IdleMinutes(); });
    // A reminder that falls due during a film or a presentation waits for it.
    cycle.SetFullScreenSource([] { return platform::IsActiveWindowFullScreen().value_or(false); });
    // Nor does it come over a call, a screen share or a switched-off desktop;
    // each of these is asked only when a reminder is due.
    cycle.SetHoldSource(ReminderCycle::HoldReason::Microphone,
                        [this] { return MicrophoneInUse(); });
    cycle.SetHoldSource(ReminderCycle::HoldReason::Camera,
                        [] { return platform::IsVideoDeviceOpen(); });
    cycle.SetHoldSource(ReminderCycle::HoldReason::DoNotDisturb,
                        [this] { return DoNotDisturbOn(); });
}

const std::string& ReminderWiring::Helper()
{
    if (m_helper.empty())
    {
        // None where the system needs no helper.
        m_helper = platform::HelperBesideProgram();
        if (!m_helper.empty() && !QFileInfo(QString::fromLocal8Bit(m_helper.c_str())).isExecutable())
            WriteLog("INFO: No %s: reminders do not wait for the microphone or GNOME's "
                     "do-not-disturb",
                     m_helper.c_str());
    }
    return m_helper;
}

bool ReminderWiring::MicrophoneInUse()
{
    // On Linux asked in the helper: libpulse is never loaded here.
    const std::optional<bool> inUse = platform::AskMicrophoneInUse(Helper());
    if (!inUse && !m_bToldNoSoundServer)
    {
        m_bToldNoSoundServer = true;
        WriteLog("INFO: Nothing tells whether the microphone is in use: reminders do not wait "
                 "for it");
    }
    return inUse.value_or(false);
}

bool ReminderWiring::DoNotDisturbOn()
{
    if (!m_pDoNotDisturb)
        m_pDoNotDisturb =
            std::make_unique<platform::DoNotDisturb>(QDBusConnection::sessionBus(), Helper());
    return m_pDoNotDisturb->IsOn();
}

std::optional<int> ReminderWiring::IdleMinutes()
{
    // Where the desktop cannot tell, the rule is off, and the log says so once.
    const std::optional<int> idle = m_idleWatch.IdleMinutes();
    if (!idle && !m_bToldNoIdle)
    {
        m_bToldNoIdle = true;
        WriteLog("INFO: No idle time from this desktop: natural breaks only after a suspend");
    }
    return idle;
}

void ReminderWiring::ApplyBreakRules()
{
    const BreakRules& rules = m_rules.Rules();
    WorkingHours hours;
    hours.on = rules.workingHours;
    hours.days = rules.workDays;
    hours.fromMinute = rules.workFromMinute;
    hours.toMinute = rules.workToMinute;
    m_page.Cycle().SetRules({rules.naturalBreakMinutes, rules.holdForFullScreen, rules.holdForCalls,
                             rules.holdForDoNotDisturb, hours, rules.skipBudget});
    m_budget.SetRules(rules.skipBudget, rules.skipsADay);
    m_eyes.SetSettings({rules.eyeBreaks, rules.eyeBreakEvery, rules.eyeBreakSeconds});
    EyeBreaksChanged();
    m_page.SetRemindersFollowPointer(rules.followPointer);
    m_page.SetReminderMonitors(rules.showOnMonitors);
    m_history.SetEnabled(rules.keepHistory);
    DropStalePoemWindow();
}

void ReminderWiring::OnSettingsChanged()
{
    DropStalePoemWindow();
}

void ReminderWiring::DropStalePoemWindow()
{
    // A window made ready for another poem, look or placement would never be shown.
    const CPoemDisplayDlg* prepared = m_page.GetPreparedPoemWindow();
    if (prepared != nullptr && !prepared->IsPreparedFor(Settings()->PoemFile, LookOf(*Settings()),
                                                        m_page.RemindersFollowPointer()))
        m_page.DropPreparedPoemWindow();
}

void ReminderWiring::ConnectEyeBreaks()
{
    // A lull is a moment without input, which only the idle time in
    // milliseconds tells; where the desktop tells none, eye breaks come at once.
    m_eyes.SetIdleSource([this] { return m_idleWatch.IdleMilliseconds(); });
    m_eyes.SetClock(platform::BootClockMilliseconds);
    m_lullTimer.setInterval(1000);
    connect(&m_eyes, &EyeBreakCycle::lullWaitStarted, &m_lullTimer,
            static_cast<void (QTimer::*)()>(&QTimer::start));
    connect(&m_lullTimer, &QTimer::timeout, this,
            [this]
            {
                if (!m_eyes.CheckLull())
                    m_lullTimer.stop();
            });
    connect(&m_eyes, &EyeBreakCycle::eyeBreakWanted, this,
            [this](int seconds)
            {
                m_lullTimer.stop();
                WriteLog("Eye break for %d seconds", seconds);
                m_history.OnEyeBreakStarted();
                const bool spent = m_budget.SkipsLeft() == 0;
                m_eyeWindows.Show(seconds, LookOf(*Settings()), m_page.RemindersFollowPointer(),
                                  m_rules.Rules().showOnMonitors,
                                  spent ? EyeBreakWindows::RefusedNote() : QString());
            });
    connect(&m_eyes, &EyeBreakCycle::eyeBreakDropped, this,
            [this]
            {
                m_lullTimer.stop();
                m_eyeWindows.Drop();
                m_history.OnEyeBreakDropped();
            });
    connect(&m_eyeWindows, &EyeBreakWindows::ended, this,
            [this](bool closedEarly)
            {
                WriteLog("Eye break ends%s", closedEarly ? ", closed early" : "");
                m_eyes.EyeBreakClosed(closedEarly);
            });
    connect(&m_eyes, &EyeBreakCycle::eyeBreakFinished, this,
            [this](bool closedEarly) { m_history.OnEyeBreakEnded(closedEarly); });

    // The tray and the bus tell the next one; it moves with the cycle's
    // minutes and with each eye break's start and end.
    if (TrayControl* tray = m_sheet.GetTrayControl())
        tray->SetEyeBreakSource([this] { return m_eyes.MinutesToNextShown(); });
    connect(&m_eyes, &EyeBreakCycle::eyeBreakWanted, this, &ReminderWiring::EyeBreaksChanged);
    connect(&m_eyes, &EyeBreakCycle::eyeBreakDropped, this, &ReminderWiring::EyeBreaksChanged);
    connect(&m_eyes, &EyeBreakCycle::eyeBreakFinished, this, &ReminderWiring::EyeBreaksChanged);
}

void ReminderWiring::EyeBreaksChanged()
{
    if (TrayControl* tray = m_sheet.GetTrayControl())
        tray->UpdateState();
    if (m_pControl)
        m_pControl->StatusMayHaveChanged();
}

void ReminderWiring::UseSkip()
{
    std::string error;
    if (!m_budget.UseSkip(&error))
        WriteLog("The day's closed breaks could not be kept in %s: %s", SkipBudget::FilePath().c_str(),
                 error.c_str());
    EyeBreaksChanged();
}

void ReminderWiring::ConnectSkipBudget()
{
    // The day's budget renews at midnight by the local wall clock.
    m_budget.SetClock([] { return QDateTime::currentDateTime(); });
    // A restart within the day keeps what was spent.
    m_budget.SetFile(SkipBudget::FilePath());
    m_eyeWindows.SetCloseGate(
        [this](qint64 elapsedMs, qint64 lifeMs)
        {
            if (!m_budget.MayClose(SkipBudget::Kind::EyeBreak, elapsedMs, lifeMs))
                return false;
            if (elapsedMs < lifeMs)
                UseSkip();
            return true;
        });
    m_page.SetEscapeGate([this] { return MayClosePoemWindow(); });
    connect(&m_page.Cycle(), &ReminderCycle::poemWindowWanted, this,
            [this](bool preview)
            {
                if (preview || !m_page.GetCycle().IsReminderShowing())
                    return;
                m_reminderShown.start();
                if (CPoemDisplayDlg* window = m_page.GetPoemWindow();
                    window != nullptr && m_budget.SkipsLeft() == 0)
                    window->SetNote(PoemNote());
            });
}

QString ReminderWiring::PoemNote()
{
    return tr("No early closing left today: Escape works from half the time on");
}

bool ReminderWiring::MayClosePoemWindow()
{
    // A preview is no break, and closes as always.
    const ReminderCycle& cycle = m_page.GetCycle();
    if (!cycle.IsReminderShowing() || !m_reminderShown.isValid())
        return true;
    const qint64 life = 60000LL * cycle.GetTimes().life;
    if (!m_budget.MayClose(SkipBudget::Kind::Poem, m_reminderShown.elapsed(), life))
    {
        if (CPoemDisplayDlg* window = m_page.GetPoemWindow())
            window->SetNote(PoemNote());
        return false;
    }
    UseSkip();
    return true;
}

void ReminderWiring::ConnectObservers()
{
    ReminderCycle& cycle = m_page.Cycle();
    connect(&m_rules, &BreakRulesOwner::changed, this, &ReminderWiring::ApplyBreakRules);
    if (ConfigManager* config = ConfigManager::Instance())
        connect(config, &ConfigManager::changed, this, &ReminderWiring::OnSettingsChanged);

    connect(&cycle, &ReminderCycle::reminderNear, this, [this] { m_page.PreparePoemWindow(); });
    connect(&cycle, &ReminderCycle::stateChanged, this,
            [this]
            {
                const ReminderCycle& now = m_page.GetCycle();
                if (now.IsPaused() || now.IsInNaturalBreak() || now.IsTimeOff())
                    m_page.DropPreparedPoemWindow();
            });
    connect(&cycle, &ReminderCycle::reminderFinished, this, [this] { m_sheet.HideMainWindow(); });
    // The history records what the cycle says (it connects itself to it)
    // and its troubles go to the log.
    connect(&m_history, &HistoryRecorder::problem, this,
            [](const QString& line) { WriteLog("%s", line.toUtf8().constData()); });
    connect(&cycle, &ReminderCycle::holdStarted, this,
            [](ReminderCycle::HoldReason reason) { LogHold(reason, "starts"); });
    connect(&cycle, &ReminderCycle::holdEnded, this,
            [](ReminderCycle::HoldReason reason) { LogHold(reason, "ends"); });
    // Where the system tells sleep and wake as they come; the time asleep is
    // counted from the clocks either way.
    connect(&m_idleWatch, &platform::IdleWatch::suspending, this,
            [] { WriteLog("The computer goes to sleep"); });
    connect(&m_idleWatch, &platform::IdleWatch::resumed, this,
            [] { WriteLog("The computer wakes"); });

    // The tray tells the cycle's state; each of these can change it.
    ConnectEveryChange(cycle, m_sheet.GetTrayControl(), &TrayControl::UpdateState);
}

bool ReminderWiring::AttachControlService(const QDBusConnection& bus)
{
    m_pControl = std::make_unique<ControlService>(
        m_page.Cycle(), ControlService::Actions{[this] { m_sheet.OnTrayOpen(); },
                                                [this] { m_sheet.OnTrayExit(); }});
    ControlService* service = m_pControl.get();
    service->SetEyeBreaks(
        {[this] { return m_eyes.GetSettings().on; }, [this] { return m_eyes.MinutesToNextShown(); },
         [this] { return m_budget.SkipsLeft().value_or(-1); }, [this] { return m_eyes.TakeNow(); }});
    // The service announces only what did change.
    ConnectEveryChange(m_page.Cycle(), service, &ControlService::StatusMayHaveChanged);
    // The budget comes back at midnight, whatever the cycle does then.
    connect(&m_page.Cycle(), &ReminderCycle::ticked, service, &ControlService::StatusMayHaveChanged);
    if (ConfigManager* config = ConfigManager::Instance())
        connect(config, &ConfigManager::changed, service, &ControlService::StatusMayHaveChanged);

    switch (service->Export(bus))
    {
    case platform::NameOwning::Owned: return true;
    case platform::NameOwning::Taken:
        WriteLog("INFO: The session bus name is taken: no control from scripts for this copy");
        break;
    case platform::NameOwning::NoBus:
        if (platform::ControlPipeIsTheWay())
            return AttachControlPipe();
        WriteLog("INFO: No session bus: no control from scripts");
        break;
    }
    m_pControl.reset();
    return false;
}

bool ReminderWiring::AttachControlPipe()
{
    ControlService* service = m_pControl.get();
    m_pPipe = std::make_unique<platform::PipeServer>(
        [service](const QByteArray& request) { return AnswerControlRequest(*service, request); },
        [](const QString& line) { WriteLog("%s", line.toUtf8().constData()); });
    switch (m_pPipe->Listen())
    {
    case platform::PipeServer::Listening::Listening: return true;
    case platform::PipeServer::Listening::Taken:
        WriteLog("WARNING: The control pipe's name is taken: no control from scripts for this "
                 "copy");
        break;
    case platform::PipeServer::Listening::NoPipe:
        WriteLog("WARNING: No control pipe could be made: no control from scripts");
        break;
    }
    m_pPipe.reset();
    m_pControl.reset();
    return false;
}
