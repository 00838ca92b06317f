/*
 * Builds the program's main window as a property sheet of five pages and ties it to the tray. A
 * TrayControl made from the settings page's cycle supplies the menu and the open, about and exit
 * requests. A tray icon created in OnInitDialog opens the window on a double click. Closing the
 * window only hides it, or minimizes it when no tray is available; OnTrayExit ends the event loop.
 * g_pMainSheet points at the sheet from its construction until its destructor.
 */
#include "gui/app/KindrestPropSheet.h"

#include "gui/app/ReminderWiring.h"
#include "gui/app/TrayControl.h"
#include "gui/poems/KRPoemEditorDlg.h"
#include "gui/settings/BreakRulesPage.h"
#include "gui/settings/KRMainSettingDlg.h"
#include "gui/statistics/StatisticsPage.h"
#include "gui/support/CKindrestAboutDlg.h"
#include "platform/controls/Dialogs.h"
#include "platform/services/ResourceIcon.h"
#include "platform/services/SystemTray.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QSystemTrayIcon>

// Set in the constructor and cleared in the destructor.
KindrestPropSheet* g_pMainSheet = nullptr;

KindrestPropSheet::KindrestPropSheet(QWidget* parent)
    : platform::PropertySheet(tr("Kindrest for YOU"), parent),
      m_pMainSettingPage(new KRMainSettingDlg(this)), m_pPoemEditorPage(new KRPoemEditorDlg(this)),
      m_pBreakRulesPage(new BreakRulesPage(this)), m_pStatisticsPage(new StatisticsPage(this)),
      m_pAboutPage(new CKindrestAboutDlg(false, this))
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowRole(QStringLiteral("main"));
    // The icon list follows the order of the AddPage calls below: settings, poems, rules, about,
    // statistics.
    SetIconsList({platform::ResourceIcon(QStringLiteral(":/icons/nav-settings")),
                  platform::ResourceIcon(QStringLiteral(":/icons/nav-poems")),
                  platform::ResourceIcon(QStringLiteral(":/icons/nav-rules")),
                  platform::ResourceIcon(QStringLiteral(":/icons/nav-about")),
                  platform::ResourceIcon(QStringLiteral(":/icons/nav-statistics"))});
    AddPage(m_pMainSettingPage);
    AddPage(m_pPoemEditorPage);
    AddPage(m_pBreakRulesPage);
    AddPage(m_pAboutPage);
    AddPage(m_pStatisticsPage);
    m_hIcon = ProgramIcon();
    // Made after the pages, since it takes the settings page's cycle.
    m_pTrayControl = new TrayControl(m_pMainSettingPage->Cycle(), m_hIcon, this);
    connect(m_pTrayControl, &TrayControl::openWanted, this, &KindrestPropSheet::OnTrayOpen);
    connect(m_pTrayControl, &TrayControl::aboutWanted, this, &KindrestPropSheet::OnTrayAbout);
    connect(m_pTrayControl, &TrayControl::exitWanted, this, &KindrestPropSheet::OnTrayExit);
    g_pMainSheet = this;
    m_pWiring = std::make_unique<ReminderWiring>(*this, *m_pMainSettingPage, *m_pBreakRulesPage,
                                                 *m_pStatisticsPage);
}

KindrestPropSheet::~KindrestPropSheet()
{
    // The tray icon is hidden first, so it leaves the tray before the wiring and pages go.
    if (m_pTrayIcon != nullptr)
        m_pTrayIcon->hide();
    // The pages are the window's children and go with it, after the wiring.
    m_pWiring.reset();
    g_pMainSheet = nullptr;
}

QIcon KindrestPropSheet::ProgramIcon()
{
    return platform::ResourceIcon(QStringLiteral(":/icons/kindrest"));
}

bool KindrestPropSheet::OnInitDialog()
{
    const bool result = platform::PropertySheet::OnInitDialog();
    setWindowIcon(m_hIcon);

    // The tray icon is created here rather than in the constructor, after the base sheet's own
    // initialisation.
    m_pTrayIcon = new QSystemTrayIcon(m_hIcon, this);
    m_pTrayIcon->setToolTip(TrayTooltip());
    connect(m_pTrayIcon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason)
            {
                // A single click does nothing; the menu comes with the right button.
                if (reason == QSystemTrayIcon::DoubleClick)
                    OnTrayOpen();
            });
    m_pTrayIcon->show();
    m_pTrayControl->Attach(m_pTrayIcon);

    // Without a tray the window is the only way in: it stays on screen.
    m_bHasTray = platform::IsSystemTrayAvailable();
    if (!m_bHasTray)
        show();
    return result;
}

QMenu* KindrestPropSheet::GetTrayMenu() const
{
    return m_pTrayControl->Menu();
}

void KindrestPropSheet::HideMainWindow()
{
    // Without a tray, minimizing instead of hiding keeps the window reachable.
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
    // The dialog is owned by the window only while the window is visible; otherwise it has no
    // parent.
    CKindrestAboutDlg about(true, isVisible() ? this : nullptr);
    platform::KeepModalToOwner(&about);
    about.setWindowIcon(m_hIcon);
    about.setWindowRole(QStringLiteral("about"));
    about.DoModal();
}

void KindrestPropSheet::OnTrayExit()
{
    // Set before anything else, so that any close event from now on skips HideMainWindow.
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
