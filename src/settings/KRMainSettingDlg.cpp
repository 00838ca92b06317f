/*
 * Builds the main settings page and runs the reminder cycle from it. A repeating one-minute timer
 * advances a minute count. When the count reaches the reminder interval, the page opens the poem
 * window and a reminder alert, refreshes the alert each minute of the window's life, then closes
 * the poem and starts counting again. The poem window reports its destruction through
 * OnPoemWindowClosed, which resets the count unless the window was a preview. Each alert replaces
 * the previous one, and one that closes by itself leaves its position for the next.
 */
#include "settings/KRMainSettingDlg.h"

#include "app/CNotifyDesktopAlertWnd.h"
#include "app/KindrestPropSheet.h"
#include "poemwindow/CPoemDisplayDlg.h"
#include "settings/ConfigManager.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

KRMainSettingDlg* g_pMainSettingDlg = nullptr;

namespace
{
const char* const kAlertText = "Take Care of your health!\nPress ESC to close the poem window.";
const char* const kRemainingLink = "Current Remaining Minutes";
const char* const kPreviewLink = "This is Preview Mode!";
const char* const kStartupText =
    "Thanks for using Kindrest!\n The first reminder will start after ";
const char* const kStartupTextEnd = " Minutes.";
const char* const kStartupLink = "Please Donate for better software!";

HealthSetting* Settings()
{
    return ConfigManager::Instance()->GetHealthSetting();
}
} // namespace

KRMainSettingDlg::KRMainSettingDlg(QWidget* parent)
    : platform::PropertyPage(parent), m_pInfoEdit(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral(" Main Settings"));
    g_pMainSettingDlg = this;

    m_pInfoEdit->setObjectName(QStringLiteral("editInfo"));
    m_pInfoEdit->setReadOnly(true);
    auto* status = new QGroupBox(QStringLiteral("Info"), this);
    auto* statusLayout = new QVBoxLayout(status);
    statusLayout->addWidget(m_pInfoEdit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status);
    layout->addStretch(1);

    m_timer.setSingleShot(false);
    // The timer starts in OnInitDialog, not here; the lambda passes the reminder id so that
    // OnTimer accepts the tick.
    connect(&m_timer, &QTimer::timeout, this, [this] { OnTimer(kReminderTimerId); });
}

KRMainSettingDlg::~KRMainSettingDlg()
{
    // The controls go with the page: nothing may be refreshed or shown now.
    m_bDestroying = true;
    m_timer.stop();
    // The poem window's destructor calls back OnPoemWindowClosed, which sees m_bDestroying already
    // set and so neither refreshes the text nor hides the main window.
    ClosePoemWindow();
    CloseDesktopAlert();
    g_pMainSettingDlg = nullptr;
}

bool KRMainSettingDlg::OnInitDialog()
{
    const bool result = platform::PropertyPage::OnInitDialog();
    // The count is reset to zero, so the startup alert below names the full interval, for example
    // after 40 Minutes.
    RestartTimer(true);
    FillFromSettings();
    m_nAlertMode = AlertMode_Startup;
    ShowReminderAlert();
    return result;
}

void KRMainSettingDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.Text(m_pInfoEdit, m_strInfo);
}

void KRMainSettingDlg::FillFromSettings()
{
    HealthSetting* setting = Settings();
    m_nInterval = setting->GetReminderInterval();
    m_nLifeTime = setting->GetReminderWindowLife();
    UpdateRemainingText();
}

void KRMainSettingDlg::RestartTimer(bool resetCount)
{
    if (resetCount)
        m_nCount = 0;
    m_timer.start(kTimerPeriodMs);
}

void KRMainSettingDlg::OnTimer(int nIDEvent)
{
    if (nIDEvent != kReminderTimerId)
        return;
    // Settings are read on every tick, so a changed interval applies from the next minute. With
    // interval 40 and life 3, counts 1 to 39 only refresh the text, 40 opens the poem and the
    // alert, 41 and 42 refresh the alert, and 43 closes the poem and starts again at zero.
    const int interval = Settings()->GetReminderInterval();
    const int life = Settings()->GetReminderWindowLife();
    RestartTimer(false);

    const int count = ++m_nCount;
    if (count < interval)
    {
        UpdateRemainingText();
    }
    else if (count == interval)
    {
        UpdateRemainingText();
        ShowPoemWindow(false);
        ShowReminderAlert();
    }
    else if (count < interval + life)
    {
        ShowReminderAlert();
    }
    else
    {
        ClosePoemWindow();
        m_nCount = 0;
        UpdateRemainingText();
    }
}

void KRMainSettingDlg::UpdateRemainingText()
{
    const int interval = Settings()->GetReminderInterval();
    // During the window's life the count passes the interval, so the remaining time shows 0
    // instead of going negative.
    const int remaining = m_nCount <= interval ? interval - m_nCount : 0;
    m_strInfo = QStringLiteral("Remaining %1 Minutes").arg(remaining);
    if (!m_bDestroying)
        UpdateData(false);
}

void KRMainSettingDlg::ShowPoemWindow(bool preview)
{
    m_bPreview = preview;
    m_nAlertMode = preview ? AlertMode_Preview : AlertMode_Reminder;
    // A preview already on screen becomes a reminder when the interval falls due, so closing it
    // then resets the count.
    if (m_pPoemWnd != nullptr)
        return; // the window on screen stays; only the mode changed
    const std::string poemFile = Settings()->PoemFile;
    m_pPoemWnd = new CPoemDisplayDlg(this, poemFile);
    m_pPoemWnd->CreateAndShow();
}

void KRMainSettingDlg::ClosePoemWindow()
{
    if (m_pPoemWnd == nullptr)
        return;
    CloseDesktopAlert();
    // Its destructor calls OnPoemWindowClosed, which clears the pointer too.
    delete m_pPoemWnd;
    m_pPoemWnd = nullptr;
}

void KRMainSettingDlg::OnPoemWindowClosed()
{
    m_pPoemWnd = nullptr;
    CloseDesktopAlert();
    if (m_bPreview)
        return; // a preview does not touch the count
    m_nCount = 0;
    UpdateRemainingText();
    // The main sheet is hidden only outside destruction and only after a real reminder, never
    // after a preview.
    if (g_pMainSheet != nullptr && !m_bDestroying)
        g_pMainSheet->HideMainWindow();
}

void KRMainSettingDlg::ShowReminderAlert()
{
    const int interval = Settings()->GetReminderInterval();
    const int life = Settings()->GetReminderWindowLife();
    QString text;
    QString link;
    switch (m_nAlertMode)
    {
    case AlertMode_Reminder:
        text = QString::fromLatin1(kAlertText);
        // The link shows the minutes the poem window has left: with interval 40 and life 3 it
        // reads 3 at count 40 and 1 at count 42.
        link = QStringLiteral("%1:%2")
                   .arg(QString::fromLatin1(kRemainingLink))
                   .arg(std::max(0, life + interval - m_nCount));
        break;
    case AlertMode_Preview:
        text = QString::fromLatin1(kAlertText);
        link = QString::fromLatin1(kPreviewLink);
        break;
    case AlertMode_Startup:
        // Right after start the count is zero, so the text names the whole interval.
        text = QString::fromLatin1(kStartupText) +
               QString::number(std::max(0, interval - m_nCount)) +
               QString::fromLatin1(kStartupTextEnd);
        link = QString::fromLatin1(kStartupLink);
        break;
    default: break;
    }
    ShowDesktopAlert(text, link);
}

void KRMainSettingDlg::ShowDesktopAlert(const QString& text, const QString& link)
{
    // Only one alert is held at a time, and the new one opens where the last self-closed alert
    // was.
    CloseDesktopAlert();
    m_pAlertWnd = new CNotifyDesktopAlertWnd;
    m_pAlertWnd->SetAnimationType(platform::DesktopAlertWnd::Slide);
    m_pAlertWnd->SetAnimationSpeed(30);
    m_pAlertWnd->SetTransparency(200);
    m_pAlertWnd->SetAutoCloseTime(60000);
    platform::DesktopAlertInfo info;
    info.m_hIcon = KindrestPropSheet::ProgramIcon();
    info.m_strText = text;
    info.m_strURL = link;
    info.m_nURLCmdID = kAlertLinkCmdId;
    m_pAlertWnd->Create(this, info, m_ptAlertPos);
}

void KRMainSettingDlg::CloseDesktopAlert()
{
    if (m_pAlertWnd == nullptr)
        return;
    // Deleting an alert on screen reports no position.
    delete m_pAlertWnd;
    m_pAlertWnd = nullptr;
}

void KRMainSettingDlg::OnAlertClosed(platform::DesktopAlertWnd* alert)
{
    // The position is saved even from an alert the page no longer holds, but only the current
    // alert clears the pointer.
    m_ptAlertPos = alert->GetLastPos();
    if (alert == m_pAlertWnd)
        m_pAlertWnd = nullptr;
    // Released once the alert has finished closing, never inside its own call.
    alert->deleteLater();
}

void PreviewCurrentPoem()
{
    if (g_pMainSettingDlg == nullptr)
        return;
    // Preview mode gives the alert its preview link and leaves the count alone when the window
    // closes.
    g_pMainSettingDlg->ShowPoemWindow(true);
    g_pMainSettingDlg->ShowReminderAlert();
}
