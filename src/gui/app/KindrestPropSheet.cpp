#include "gui/app/KindrestPropSheet.h"

#include "gui/app/ReminderWiring.h"
#include "gui/poems/KRPoemEditorDlg.h"
#include "gui/settings/BreakRulesPage.h"
#include "gui/settings/KRMainSettingDlg.h"
#include "gui/support/CKindrestAboutDlg.h"
#include "platform/Dialogs.h"
#include "platform/SystemTray.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QSystemTrayIcon>

KindrestPropSheet* g_pMainSheet = nullptr;

KindrestPropSheet::KindrestPropSheet(QWidget* parent)
    : platform::PropertySheet(QStringLiteral("Kindrest for YOU"), parent),
      m_pMainSettingPage(new KRMainSettingDlg(this)), m_pPoemEditorPage(new KRPoemEditorDlg(this)),
      m_pBreakRulesPage(new BreakRulesPage(this)), m_pAboutPage(new CKindrestAboutDlg(false, this))
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowRole(QStringLiteral("main"));
    SetIconsList({QIcon(QStringLiteral(":/icons/nav-settings.svg")),
                  QIcon(QStringLiteral(":/icons/nav-poems.svg")),
                  QIcon(QStringLiteral(":/icons/nav-rules.svg")),
                  QIcon(QStringLiteral(":/icons/nav-about.svg"))});
    AddPage(m_pMainSettingPage);
    AddPage(m_pPoemEditorPage);
    AddPage(m_pBreakRulesPage);
    AddPage(m_pAboutPage);
    m_hIcon = ProgramIcon();
    g_pMainSheet = this;
    m_pWiring = std::make_unique<ReminderWiring>(*this, *m_pMainSettingPage, *m_pBreakRulesPage);
}

KindrestPropSheet::~KindrestPropSheet()
{
    if (m_pTrayIcon != nullptr)
        m_pTrayIcon->hide();
    // The pages are the window's children and go with it, after the wiring.
    m_pWiring.reset();
    g_pMainSheet = nullptr;
}

QIcon KindrestPropSheet::ProgramIcon()
{
    return QIcon(QStringLiteral(":/icons/kindrest.svg"));
}

bool KindrestPropSheet::OnInitDialog()
{
    const bool result = platform::PropertySheet::OnInitDialog();
    setWindowIcon(m_hIcon);

    m_pTrayMenu = new QMenu(this);
    m_pTrayMenu->setObjectName(QStringLiteral("trayMenu"));
    // The program's own controls of the cycle come first.
    ReminderCycle& cycle = m_pMainSettingPage->Cycle();
    m_pTrayMenu->addAction(QStringLiteral("Take a &Break Now"), this,
                           [&cycle] { cycle.TakeBreakNow(); });
    QMenu* pause = m_pTrayMenu->addMenu(QStringLiteral("&Pause Reminders"));
    pause->setObjectName(QStringLiteral("pauseMenu"));
    const std::pair<const char*, int> pauses[] = {
        {"30 Minutes", 30}, {"1 Hour", 60}, {"2 Hours", 120}, {"Until I Resume", 0}};
    for (const auto& [label, minutes] : pauses)
        pause->addAction(QString::fromLatin1(label), this,
                         [&cycle, minutes = minutes] { cycle.Pause(minutes); });
    m_pResumeAction = m_pTrayMenu->addAction(QStringLiteral("&Resume Reminders"), this,
                                             [&cycle] { cycle.Resume(); });
    m_pPostponeAction = m_pTrayMenu->addAction(QStringLiteral("Remind Me in &5 Minutes"), this,
                                               [&cycle] { cycle.Postpone(5); });
    m_pTrayMenu->addSeparator();
    m_pTrayMenu->addAction(QIcon(QStringLiteral(":/icons/menu-open.svg")),
                           QStringLiteral("&Open...."), this, &KindrestPropSheet::OnTrayOpen);
    m_pTrayMenu->addAction(QIcon(QStringLiteral(":/icons/menu-about.svg")),
                           QStringLiteral("&About...."), this, &KindrestPropSheet::OnTrayAbout);
    m_pTrayMenu->addSeparator();
    m_pTrayMenu->addAction(QIcon(QStringLiteral(":/icons/menu-exit.svg")), QStringLiteral("E&xit"),
                           this, &KindrestPropSheet::OnTrayExit);

    m_pTrayIcon = new QSystemTrayIcon(m_hIcon, this);
    m_pTrayIcon->setToolTip(QString::fromLatin1(kTrayTooltip));
    m_pTrayIcon->setContextMenu(m_pTrayMenu);
    connect(m_pTrayIcon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason)
            {
                // A single click does nothing; the menu comes with the right button.
                if (reason == QSystemTrayIcon::DoubleClick)
                    OnTrayOpen();
            });
    m_pTrayIcon->show();

    m_hPausedIcon = QIcon(QStringLiteral(":/icons/kindrest-paused.svg"));
    UpdateTrayState();

    // Without a tray the window is the only way in: it stays on screen.
    m_bHasTray = platform::IsSystemTrayAvailable();
    if (!m_bHasTray)
        show();
    return result;
}

void KindrestPropSheet::UpdateTrayState()
{
    if (m_pTrayIcon == nullptr)
        return;
    const ReminderCycle& cycle = m_pMainSettingPage->GetCycle();
    QString state;
    if (cycle.IsPaused())
        state = cycle.PausedUntil().isValid()
                    ? QStringLiteral("Reminders paused until %1")
                          .arg(cycle.PausedUntil().toString(QStringLiteral("HH:mm")))
                    : QStringLiteral("Reminders paused");
    else if (cycle.IsReminderShowing())
        state = QStringLiteral("Reminder showing");
    else
        state = QStringLiteral("Next reminder in %1 minutes").arg(cycle.RemainingMinutes());
    // Only what changed goes to the tray: each change is traffic with the
    // tray host, and this runs every minute.
    const QString tip = QString::fromLatin1(kTrayTooltip) + QLatin1Char('\n') + state;
    if (m_pTrayIcon->toolTip() != tip)
        m_pTrayIcon->setToolTip(tip);
    if (cycle.IsPaused() != m_bPausedIconShown)
    {
        m_bPausedIconShown = cycle.IsPaused();
        m_pTrayIcon->setIcon(m_bPausedIconShown ? m_hPausedIcon : m_hIcon);
    }
    m_pResumeAction->setVisible(cycle.IsPaused());
    m_pPostponeAction->setVisible(cycle.IsReminderShowing());
}

void KindrestPropSheet::HideMainWindow()
{
    if (m_bHasTray)
        hide();
    else
        showMinimized();
}

void KindrestPropSheet::OnTrayOpen()
{
    showNormal();
}

void KindrestPropSheet::OnTrayAbout()
{
    CKindrestAboutDlg about(true, isVisible() ? this : nullptr);
    platform::KeepModalToOwner(&about);
    about.setWindowIcon(m_hIcon);
    about.setWindowRole(QStringLiteral("about"));
    about.DoModal();
}

void KindrestPropSheet::OnTrayExit()
{
    m_bExiting = true;
    hide();
    if (m_pTrayIcon != nullptr)
        m_pTrayIcon->hide();
    QCoreApplication::exit(0);
}

void KindrestPropSheet::closeEvent(QCloseEvent* event)
{
    // The caption's close button and Alt+F4 only hide the window.
    event->ignore();
    if (!m_bExiting)
        HideMainWindow();
}
