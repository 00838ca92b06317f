#pragma once

#include <functional>

#include "core/cycle/MinuteTimer.h"
#include "core/cycle/ReminderCycle.h"
#include "gui/poemwindow/ReminderWindows.h"
#include "platform/controls/DesktopAlertWnd.h"
#include "platform/controls/PropertyPage.h"

#include <QPoint>
#include <QPointer>
#include <QString>

#include <memory>

namespace Ui
{
class MainSettingDlg;
}
class CNotifyDesktopAlertWnd;
class CPoemDisplayDlg;
class CPhotoBrowseCtrl;
namespace platform
{
class SpinArrows;
}

// The main settings page. It owns the reminder cycle (the count, in
// ReminderCycle) and shows its windows: the poem window and the desktop
// alerts. ReminderWiring gives the cycle its sources and rules.
class KRMainSettingDlg final : public platform::PropertyPage, public platform::DesktopAlertOwner
{
    Q_OBJECT

public:
    static constexpr int kReminderTimerId = 1000;
    static constexpr int kTimerPeriodMs = ReminderCycle::kTimerPeriodMs;
    static constexpr unsigned kAlertLinkCmdId = 101;

    explicit KRMainSettingDlg(QWidget* parent = nullptr);
    ~KRMainSettingDlg() override;

    // Loads the page's members from the saved settings.
    void FillFromSettings();
    // A path that names a file is taken and enables the image check box;
    // any other leaves the last good path and disables it.
    void OnPhotoPathChanged(const QString& path, bool refresh);
    void OnColorSelected();
    bool OnIntervalDeltaPos(int iPos, int iDelta);
    bool OnLifeTimeDeltaPos(int iPos, int iDelta);
    void OnIntervalKillFocus();
    void OnLifeTimeKillFocus();
    // Stores the page's values in the settings and writes the settings file.
    void OnSave();

    void RestartTimer(bool resetCount);
    void OnTimer(int nIDEvent);
    void UpdateRemainingText();
    void ShowPoemWindow(bool preview);
    void ClosePoemWindow();
    void OnPoemWindowClosed();
    void ShowReminderAlert();
    int GetAlertMode() const { return m_cycle.GetAlertMode(); }

    void ShowDesktopAlert(const QString& text, const QString& link);
    void CloseDesktopAlert();
    void OnAlertClosed(platform::DesktopAlertWnd* alert) override;

    // For the tests and the end of a run: what the cycle holds now.
    int GetCount() const { return m_cycle.Count(); }
    const ReminderCycle& GetCycle() const { return m_cycle; }
    // The wiring gives it its sources and rules; the tray's own controls
    // (break now, pause, resume, later) act on it.
    ReminderCycle& Cycle() { return m_cycle; }
    const QString& GetInfo() const { return m_strInfo; }
    CPoemDisplayDlg* GetPoemWindow() const;
    // The window made ready a minute before the reminder, not yet shown.
    CPoemDisplayDlg* GetPreparedPoemWindow() const { return m_pPreparedWnd.get(); }
    // Composes the next reminder's window ahead, so that it appears at once
    // at its tick; a photo can take a good part of a second to decode.
    void PreparePoemWindow();
    // The prepared window goes when the reminder will not come soon.
    void DropPreparedPoemWindow();
    CNotifyDesktopAlertWnd* GetAlertWindow() const;
    QPoint GetAlertPos() const { return m_ptAlertPos; }
    // Whether the windows it opens from now on go to the monitor that holds
    // the pointer (the wiring sets it from the break rules) or to the primary.
    void SetRemindersFollowPointer(bool follow) { m_bFollowPointer = follow; }
    bool RemindersFollowPointer() const { return m_bFollowPointer; }
    // Where reminders from now on show (a BreakRules::Monitors value): the
    // windows beside the one of the pointer's monitor.
    void SetReminderMonitors(int choice);
    // Asked before Escape closes a poem window; false keeps it on screen.
    void SetEscapeGate(std::function<bool()> gate) { m_escapeGate = std::move(gate); }
    // Escape on a poem window or its alert: the reminder ends, if the gate lets it.
    void EscapePoemWindow();
    int GetReminderMonitors() const { return m_windows.GetChoice(); }
    // The reminder's windows on the other monitors.
    const ReminderWindows& GetOtherWindows() const { return m_windows; }

    Ui::MainSettingDlg* GetUi() const { return m_ui.get(); }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Reads the page, limits a number to its range and shows it in its box
    // and on its arrows.
    void LimitNumberBox(int& value, int min, int max, platform::SpinArrows* arrows);
    // Opens the poem window for the cycle unless one is open already.
    void OpenPoemWindow();
    // Escape on a window of another monitor ends the reminder as on its own.
    void OnOtherWindowEscape();

    std::unique_ptr<Ui::MainSettingDlg> m_ui;

    QPointer<CPoemDisplayDlg> m_pPoemWnd;
    std::unique_ptr<CPoemDisplayDlg> m_pPreparedWnd;
    int m_bAutoStartup = 1;
    int m_nInterval = 5;
    int m_nLifeTime = 2;
    QString m_strInfo;
    int m_bUsePhoto = 0;
    QString m_strPhotoPath;
    int m_nPositionType = 0;
    QPointer<CNotifyDesktopAlertWnd> m_pAlertWnd;
    QPoint m_ptAlertPos = platform::DesktopAlertWnd::kDefaultPos;
    bool m_bFollowPointer = true;
    int m_nRed = 0;
    int m_nGreen = 0;
    int m_nBlue = 0;

    ReminderWindows m_windows;
    std::function<bool()> m_escapeGate;
    int m_nPreparedMonitors = 0; // the choice the prepared window was made for

    QtMinuteTimer m_minuteTimer;
    ReminderCycle m_cycle{&m_minuteTimer};
    // A warning box takes the focus too; its own focus change is no edit's.
    bool m_bInKillFocus = false;
};

// The one main settings page while it exists.
extern KRMainSettingDlg* g_pMainSettingDlg;

// Opens the current poem in preview mode (the poem editor's Preview button).
void PreviewCurrentPoem();
