#include "gui/settings/KRMainSettingDlg.h"

#include "core/settings/BreakRules.h"
#include "core/settings/ConfigManager.h"
#include "core/support/Helpers.h"
#include "core/support/LogFile.h"
#include "gui/app/CNotifyDesktopAlertWnd.h"
#include "gui/app/KindrestPropSheet.h"
#include "gui/poemwindow/CPoemDisplayDlg.h"
#include "gui/settings/CPhotoBrowseCtrl.h"
#include "platform/controls/Accessibility.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/DigitsValidator.h"
#include "platform/services/Memory.h"
#include "ui_MainSettingDlg.h"

#include <QEvent>
#include <QTimer>

#include <algorithm>

KRMainSettingDlg* g_pMainSettingDlg = nullptr;

namespace
{
const char* const kAlertText = QT_TRANSLATE_NOOP(
    "KRMainSettingDlg", "Take Care of your health!\nPress ESC to close the poem window.");

// The two number boxes offer the ranges their fields' rows give.
const HealthSetting::Field& kInterval = HealthSetting::kReminderIntervalField;
const HealthSetting::Field& kLife = HealthSetting::kReminderWindowLifeField;

HealthSetting* Settings()
{
    return ConfigManager::Instance()->GetHealthSetting();
}
} // namespace

KRMainSettingDlg::KRMainSettingDlg(QWidget* parent)
    : platform::PropertyPage(parent), m_ui(std::make_unique<Ui::MainSettingDlg>())
{
    m_ui->setupUi(this);
    g_pMainSettingDlg = this;

    // Screen readers name each box after the text beside it or the group around it.
    using platform::NameAfter;
    NameAfter(m_ui->editInterval, m_ui->labelInterval->text());
    NameAfter(m_ui->spinInterval, m_ui->labelInterval->text());
    NameAfter(m_ui->editLifeTime, m_ui->labelLifeTime->text());
    NameAfter(m_ui->spinLifeTime, m_ui->labelLifeTime->text());
    NameAfter(m_ui->editInfo, m_ui->groupInfo->title());
    NameAfter(m_ui->editPhotoPath, m_ui->groupPath->title());
    NameAfter(m_ui->comboPosition, m_ui->groupPosition->title());

    // Number boxes take digits only.
    m_ui->editInterval->setValidator(new platform::DigitsValidator(this));
    m_ui->editLifeTime->setValidator(new platform::DigitsValidator(this));
    m_ui->editInterval->installEventFilter(this);
    m_ui->editLifeTime->installEventFilter(this);
    m_ui->editPhotoPath->SetOwnerPage(this);
    // Its browse button is the next stop after the path (the form's order
    // moved the box without it).
    setTabOrder(m_ui->editPhotoPath, m_ui->editPhotoPath->GetBrowseButton());
    m_ui->spinInterval->SetDeltaPosHandler([this](int iPos, int iDelta)
                                           { return OnIntervalDeltaPos(iPos, iDelta); });
    m_ui->spinLifeTime->SetDeltaPosHandler([this](int iPos, int iDelta)
                                           { return OnLifeTimeDeltaPos(iPos, iDelta); });
    connect(m_ui->buttonSave, &QPushButton::clicked, this, &KRMainSettingDlg::OnSave);
    connect(m_ui->buttonColor, &platform::ColorButton::colorSelected, this,
            &KRMainSettingDlg::OnColorSelected);

    // The sources, the rules and the other watchers of the cycle come from
    // the program's wiring (ReminderWiring).
    connect(&m_cycle, &ReminderCycle::remainingChanged, this,
            &KRMainSettingDlg::UpdateRemainingText);
    connect(&m_cycle, &ReminderCycle::poemWindowWanted, this, &KRMainSettingDlg::OpenPoemWindow);
    connect(&m_cycle, &ReminderCycle::poemWindowEnded, this, &KRMainSettingDlg::ClosePoemWindow);
    connect(&m_cycle, &ReminderCycle::alertDue, this, &KRMainSettingDlg::ShowReminderAlert);
    connect(&m_windows, &ReminderWindows::escapePressed, this,
            &KRMainSettingDlg::EscapePoemWindow);
}

KRMainSettingDlg::~KRMainSettingDlg()
{
    m_cycle.Stop();
    // The windows go with the page; their end is no reminder's end, and the
    // page's controls are not to be refreshed now.
    if (m_pPoemWnd != nullptr)
    {
        disconnect(m_pPoemWnd, nullptr, this, nullptr);
        delete m_pPoemWnd;
    }
    m_windows.End();
    CloseDesktopAlert();
    g_pMainSettingDlg = nullptr;
}

CPoemDisplayDlg* KRMainSettingDlg::GetPoemWindow() const
{
    return m_pPoemWnd;
}

CNotifyDesktopAlertWnd* KRMainSettingDlg::GetAlertWindow() const
{
    return m_pAlertWnd;
}

bool KRMainSettingDlg::OnInitDialog()
{
    const bool result = platform::PropertyPage::OnInitDialog();
    RestartTimer(true);
    FillFromSettings();
    m_cycle.SetAlertMode(AlertMode_Startup);
    ShowReminderAlert();
    return result;
}

void KRMainSettingDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.Check(m_ui->checkAutoStartup, m_bAutoStartup);
    dx.Int(m_ui->editInterval, m_nInterval);
    dx.MinMax(m_nInterval, kInterval.min, kInterval.max);
    dx.Int(m_ui->editLifeTime, m_nLifeTime);
    dx.MinMax(m_nLifeTime, kLife.min, kLife.max);
    dx.Text(m_ui->editInfo, m_strInfo);
    dx.Check(m_ui->checkUsePhoto, m_bUsePhoto);
    dx.Text(m_ui->editPhotoPath, m_strPhotoPath);
    dx.ComboIndex(m_ui->comboPosition, m_nPositionType);
}

void KRMainSettingDlg::FillFromSettings()
{
    HealthSetting* setting = Settings();
    m_bAutoStartup = setting->IsAutoStartup();
    m_nInterval = setting->GetReminderInterval();
    m_ui->spinInterval->SetRange(kInterval.min, kInterval.max);
    m_ui->spinInterval->SetPos(m_nInterval);
    m_nLifeTime = setting->GetReminderWindowLife();
    m_ui->spinLifeTime->SetRange(kLife.min, kLife.max);
    m_ui->spinLifeTime->SetPos(m_nLifeTime);

    m_nRed = setting->GetRed();
    m_nGreen = setting->GetGreen();
    m_nBlue = setting->GetBlue();
    const QColor saved(m_nRed & 0xFF, m_nGreen & 0xFF, m_nBlue & 0xFF);
    //: The colour picker's entry for the saved colour
    m_ui->buttonColor->EnableAutomaticButton(tr("Automatic"), saved);
    //: The colour picker's entry that opens the full colour dialog
    m_ui->buttonColor->EnableOtherButton(tr("Other"));
    m_ui->buttonColor->SetColor(saved);
    m_ui->buttonColor->SetColumnsNumber(10);

    UpdateRemainingText();
    std::string photo;
    setting->GetPhoto(photo);
    OnPhotoPathChanged(QString::fromLocal8Bit(photo.c_str()), false);
    m_nPositionType = setting->GetPositionType();
    UpdateData(false);
}

void KRMainSettingDlg::OnPhotoPathChanged(const QString& path, bool refresh)
{
    if (FileExists(path))
    {
        m_ui->checkUsePhoto->setEnabled(true);
        m_bUsePhoto = Settings()->IsUsePhoto();
        m_strPhotoPath = path;
    }
    else
    {
        m_ui->checkUsePhoto->setEnabled(false);
    }
    if (refresh)
        UpdateData(false);
}

void KRMainSettingDlg::OnColorSelected()
{
    const QColor color = m_ui->buttonColor->GetColor();
    m_nRed = color.red();
    m_nGreen = color.green();
    m_nBlue = color.blue();
    UpdateData(false);
}

bool KRMainSettingDlg::OnIntervalDeltaPos(int iPos, int iDelta)
{
    m_nInterval = std::clamp(iPos + iDelta, kInterval.min, kInterval.max);
    UpdateData(false);
    return true;
}

bool KRMainSettingDlg::OnLifeTimeDeltaPos(int iPos, int iDelta)
{
    m_nLifeTime = std::clamp(iPos + iDelta, kLife.min, kLife.max);
    UpdateData(false);
    return true;
}

void KRMainSettingDlg::OnIntervalKillFocus()
{
    LimitNumberBox(m_nInterval, kInterval.min, kInterval.max, m_ui->spinInterval);
}

void KRMainSettingDlg::OnLifeTimeKillFocus()
{
    LimitNumberBox(m_nLifeTime, kLife.min, kLife.max, m_ui->spinLifeTime);
}

void KRMainSettingDlg::LimitNumberBox(int& value, int min, int max, platform::SpinArrows* arrows)
{
    UpdateData(true); // a failure has shown its warning already
    value = std::clamp(value, min, max);
    arrows->SetPos(value);
    UpdateData(false);
}

bool KRMainSettingDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && !m_bInKillFocus)
    {
        m_bInKillFocus = true;
        if (watched == m_ui->editInterval)
            OnIntervalKillFocus();
        else if (watched == m_ui->editLifeTime)
            OnLifeTimeKillFocus();
        m_bInKillFocus = false;
    }
    return platform::PropertyPage::eventFilter(watched, event);
}

void KRMainSettingDlg::OnSave()
{
    HealthSetting* setting = Settings();
    UpdateData(true);
    setting->SetReminderInterval(m_nInterval);
    setting->SetReminderWindowLife(m_nLifeTime);
    setting->SetRed(m_nRed);
    setting->SetGreen(m_nGreen);
    setting->SetBlue(m_nBlue);
    setting->SetAutoStartup(m_bAutoStartup);
    setting->SetUsePhoto(m_bUsePhoto);
    setting->SetPhoto(m_strPhotoPath.toLocal8Bit().toStdString());
    setting->SetPositionType(m_nPositionType);
    ConfigManager* config = ConfigManager::Instance();
    if (!config->Save())
    {
        // The record keeps the values; say that they will not outlive the run.
        platform::MessageBox(
            this, tr("The settings could not be saved to \"%1\".\nThey apply until Kindrest "
                     "ends, but will not be there at its next start.")
                      .arg(QString::fromLocal8Bit(config->GetConfigFilePath().c_str())));
    }
    UpdateRemainingText();
    // A window made ready for the old interval may wait long for its tick.
    DropPreparedPoemWindow();
    if (m_cycle.Count() >= m_nInterval)
    {
        ShowPoemWindow(false);
        ShowReminderAlert();
    }
}

void KRMainSettingDlg::RestartTimer(bool resetCount)
{
    m_cycle.Restart(resetCount);
}

void KRMainSettingDlg::OnTimer(int nIDEvent)
{
    if (nIDEvent != kReminderTimerId)
        return;
    m_cycle.Tick();
}

void KRMainSettingDlg::UpdateRemainingText()
{
    m_strInfo = tr("Remaining %1 Minutes").arg(m_cycle.RemainingMinutes());
    UpdateData(false);
}

void KRMainSettingDlg::ShowPoemWindow(bool preview)
{
    m_cycle.Show(preview);
}

void KRMainSettingDlg::PreparePoemWindow()
{
    if (m_pPoemWnd != nullptr)
        return;
    // Read ahead: what the log and the screen get is settled at the tick
    // that shows it.
    m_pPreparedWnd =
        std::make_unique<CPoemDisplayDlg>(this, Settings()->PoemFile, LookOf(*Settings()),
                                          m_bFollowPointer, CPoemDisplayDlg::PoemReading::Ahead);
    // Beside the pointer's monitor, each window is composed at its monitor's scale.
    m_nPreparedMonitors = m_windows.GetChoice();
    m_pPreparedWnd->SetScaledToScreen(m_nPreparedMonitors != BreakRules::kPointerMonitor);
    m_pPreparedWnd->Prepare();
    m_windows.Prepare(m_pPreparedWnd.get());
}

void KRMainSettingDlg::DropPreparedPoemWindow()
{
    if (m_pPreparedWnd == nullptr)
        return;
    if (m_windows.IsFor(m_pPreparedWnd.get()))
        m_windows.End();
    m_pPreparedWnd.reset();
    platform::ReturnFreedMemory();
}

void KRMainSettingDlg::SetReminderMonitors(int choice)
{
    m_windows.SetChoice(choice);
    // One made ready for another choice would never be shown.
    if (m_pPreparedWnd != nullptr && m_nPreparedMonitors != choice)
        DropPreparedPoemWindow();
}

void KRMainSettingDlg::OpenPoemWindow()
{
    if (m_pPoemWnd != nullptr)
        return; // the window on screen stays; only the mode changed
    const std::string poemFile = Settings()->PoemFile;
    const PoemLook look = LookOf(*Settings());
    const int monitors = m_windows.GetChoice();
    // The window made ready a minute ago, unless the settings, the poem file,
    // the photo or the placement rules changed since.
    if (m_pPreparedWnd != nullptr &&
        m_pPreparedWnd->IsPreparedFor(poemFile, look, m_bFollowPointer) &&
        m_nPreparedMonitors == monitors)
    {
        m_pPoemWnd = m_pPreparedWnd.release();
        // The others were made for lines that came out otherwise.
        if (m_pPoemWnd->SettleReading())
            m_windows.End();
    }
    else
    {
        m_windows.End();
        m_pPoemWnd = new CPoemDisplayDlg(this, poemFile, look, m_bFollowPointer);
        m_pPoemWnd->SetScaledToScreen(monitors != BreakRules::kPointerMonitor);
    }
    // A stale one goes without a trim here, on the way to the screen: the
    // reminder's end returns the memory.
    m_pPreparedWnd.reset();
    // However the window ends (Escape, its time, the program), its end is told here.
    connect(m_pPoemWnd, &QObject::destroyed, this, &KRMainSettingDlg::OnPoemWindowClosed);
    if (m_escapeGate)
        m_pPoemWnd->SetEscapeHandler(
            [this]
            {
                if (m_escapeGate())
                    m_pPoemWnd->CloseAtOnce();
            });
    m_pPoemWnd->CreateAndShow();
    // The others after it, so that the placement line of old comes first; they
    // also keep it on a screen when its monitor goes.
    m_windows.Show(m_pPoemWnd);
}

void KRMainSettingDlg::EscapePoemWindow()
{
    if (m_escapeGate && !m_escapeGate())
        return;
    OnOtherWindowEscape();
}

void KRMainSettingDlg::OnOtherWindowEscape()
{
    m_windows.Hide();
    if (m_pPoemWnd != nullptr)
        m_pPoemWnd->CloseAtOnce();
}

void KRMainSettingDlg::ClosePoemWindow()
{
    if (m_pPoemWnd == nullptr)
        return;
    CloseDesktopAlert();
    // Its end calls OnPoemWindowClosed.
    delete m_pPoemWnd;
}

void KRMainSettingDlg::OnPoemWindowClosed()
{
    m_pPoemWnd = nullptr;
    m_windows.End();
    CloseDesktopAlert();
    m_cycle.PoemClosed();
    // Once the window and its picture are gone for good, their memory goes
    // back to the system: the program waits an hour for the next reminder.
    QTimer::singleShot(0, this, [] { platform::ReturnFreedMemory(); });
}

void KRMainSettingDlg::ShowReminderAlert()
{
    QString text;
    QString link;
    switch (m_cycle.GetAlertMode())
    {
    case AlertMode_Reminder:
        text = tr(kAlertText);
        link = tr("Current Remaining Minutes:%1").arg(m_cycle.AlertMinutes());
        break;
    case AlertMode_Preview:
        text = tr(kAlertText);
        link = tr("This is Preview Mode!");
        break;
    case AlertMode_Startup:
        text = tr("Thanks for using Kindrest!\n The first reminder will start after %1 Minutes.")
                   .arg(m_cycle.AlertMinutes());
        link = tr("Please Donate for better software!");
        break;
    default: break;
    }
    ShowDesktopAlert(text, link);
}

void KRMainSettingDlg::ShowDesktopAlert(const QString& text, const QString& link)
{
    CloseDesktopAlert();
    m_pAlertWnd = new CNotifyDesktopAlertWnd;
    m_pAlertWnd->SetAnimationType(platform::DesktopAlertWnd::Slide);
    m_pAlertWnd->SetAnimationSpeed(30);
    m_pAlertWnd->SetTransparency(200);
    m_pAlertWnd->SetAutoCloseTime(60000);
    m_pAlertWnd->SetFollowPointer(m_bFollowPointer);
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
    g_pMainSettingDlg->ShowPoemWindow(true);
    g_pMainSettingDlg->ShowReminderAlert();
}
