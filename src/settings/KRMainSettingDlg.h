#pragma once

#include "platform/DesktopAlertWnd.h"
#include "platform/PropertyPage.h"

#include <QPoint>
#include <QString>
#include <QTimer>

class CNotifyDesktopAlertWnd;
class CPoemDisplayDlg;
class QLineEdit;

enum AlertMode
{
    AlertMode_Reminder = 0,
    AlertMode_Preview = 1,
    AlertMode_Startup = 2,
};

// The main settings page. It also owns the reminder cycle: the minute timer
// and count, the poem window and the desktop alerts.
class KRMainSettingDlg final : public platform::PropertyPage, public platform::DesktopAlertOwner
{
    Q_OBJECT

public:
    static constexpr int kReminderTimerId = 1000;
    static constexpr int kTimerPeriodMs = 60000;
    static constexpr unsigned kAlertLinkCmdId = 101;

    explicit KRMainSettingDlg(QWidget* parent = nullptr);
    ~KRMainSettingDlg() override;

    // Loads the page's members from the saved settings.
    void FillFromSettings();

    void RestartTimer(bool resetCount);
    void OnTimer(int nIDEvent);
    void UpdateRemainingText();
    void ShowPoemWindow(bool preview);
    void ClosePoemWindow();
    void OnPoemWindowClosed();
    void ShowReminderAlert();
    int GetAlertMode() const { return m_nAlertMode; }

    void ShowDesktopAlert(const QString& text, const QString& link);
    void CloseDesktopAlert();
    void OnAlertClosed(platform::DesktopAlertWnd* alert) override;

    // For the tests and the end of a run: what the cycle holds now.
    int GetCount() const { return m_nCount; }
    const QString& GetInfo() const { return m_strInfo; }
    CPoemDisplayDlg* GetPoemWindow() const { return m_pPoemWnd; }
    CNotifyDesktopAlertWnd* GetAlertWindow() const { return m_pAlertWnd; }
    QPoint GetAlertPos() const { return m_ptAlertPos; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    int m_nInterval = 0;
    int m_nLifeTime = 0;

    CPoemDisplayDlg* m_pPoemWnd = nullptr;
    QString m_strInfo;
    int m_nCount = 0;
    bool m_bPreview = false;
    int m_nAlertMode = AlertMode_Reminder;
    CNotifyDesktopAlertWnd* m_pAlertWnd = nullptr;
    QPoint m_ptAlertPos = platform::DesktopAlertWnd::kDefaultPos;

    QTimer m_timer;
    bool m_bDestroying = false;
    QLineEdit* m_pInfoEdit;
};

// The one main settings page while it exists.
extern KRMainSettingDlg* g_pMainSettingDlg;

// Opens the current poem in preview mode (the poem editor's Preview button).
void PreviewCurrentPoem();
