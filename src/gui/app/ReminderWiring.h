#pragma once

#include "core/cycle/EyeBreakCycle.h"
#include "core/cycle/SkipBudget.h"
#include "core/history/HistoryRecorder.h"
#include "core/settings/BreakRulesOwner.h"
#include "gui/poemwindow/EyeBreakWindows.h"
#include "platform/services/IdleTime.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>
#include <string>

class ControlService;
class QDBusConnection;

class BreakRulesPage;
class KindrestPropSheet;
class KRMainSettingDlg;
class StatisticsPage;
namespace platform
{
class DoNotDisturb;
class PipeServer;
} // namespace platform

// The one place where the reminder cycle meets the rest of the program. It
// gives the main settings page's cycle its sources (the times, the clocks,
// the idle time, the full-screen window) and its rules, applies saved
// settings and rules, and connects what watches the cycle beside the page
// (the tray, the main window, the window made ready ahead). Made by the main
// window once its pages exist; it goes before them.
class ReminderWiring final : public QObject
{
    Q_OBJECT

public:
    ReminderWiring(KindrestPropSheet& sheet, KRMainSettingDlg& page, BreakRulesPage& rulesPage,
                   StatisticsPage& statisticsPage);
    ~ReminderWiring() override;

    BreakRulesOwner& GetBreakRules() { return m_rules; }
    HistoryRecorder& GetHistory() { return m_history; }
    EyeBreakCycle& GetEyeBreaks() { return m_eyes; }
    // Opens the cycle to scripts and panels on the session bus; only the
    // program's own run does, never a page made by a test. Where the system
    // has no session bus, on this user's control pipe instead. False when the
    // name could not be had (logged).
    bool AttachControlService(const QDBusConnection& bus);

private:
    bool AttachControlPipe();
    void GiveSources();
    void ConnectObservers();
    void ApplyBreakRules();
    void OnSettingsChanged();
    void DropStalePoemWindow();
    void ConnectEyeBreaks();
    void ConnectSkipBudget();
    // What the tray and the bus tell of eye breaks and the budget may differ.
    void EyeBreaksChanged();
    // A break closed early: the budget's count, kept in its file.
    void UseSkip();
    // Whether Escape may close the poem window now (a skip used if so).
    bool MayClosePoemWindow();
    static QString PoemNote();
    // The idle minutes, or none where the desktop cannot tell (logged once).
    std::optional<int> IdleMinutes();
    // Whether a program records from a microphone; no where no sound server
    // answers (logged once).
    bool MicrophoneInUse();
    bool DoNotDisturbOn();
    // The program's helper, which asks the sound server and GNOME's settings
    // (a log line where it is missing).
    const std::string& Helper();

    KindrestPropSheet& m_sheet;
    KRMainSettingDlg& m_page;
    BreakRulesOwner m_rules;
    platform::IdleWatch m_idleWatch;
    bool m_bToldNoIdle = false;
    // Made after the page's cycle, gone before it: its end writes what is open.
    HistoryRecorder m_history;
    EyeBreakCycle m_eyes;
    EyeBreakWindows m_eyeWindows;
    QTimer m_lullTimer; // runs only while a due eye break waits for a lull
    SkipBudget m_budget;
    QElapsedTimer m_reminderShown; // since the poem reminder on screen came
    std::unique_ptr<ControlService> m_pControl;
    std::unique_ptr<platform::PipeServer> m_pPipe; // serves m_pControl, and goes before it
    // Made at the first question: a program that only waits asks nothing.
    std::string m_helper;
    std::unique_ptr<platform::DoNotDisturb> m_pDoNotDisturb;
    bool m_bToldNoSoundServer = false;
};
