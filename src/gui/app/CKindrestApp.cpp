#include "gui/app/CKindrestApp.h"

#include "core/control/ControlStatus.h"
#include "core/support/ProgramPaths.h"
#include "core/support/UiLanguage.h"
#include "gui/app/KindrestPropSheet.h"
#include "gui/app/ReminderWiring.h"
#include "gui/app/Translations.h"
#include "platform/services/SessionBus.h"
#include "platform/services/SingleInstance.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>

#include <cstdio>

#if !defined(_WIN32)
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace
{
#if !defined(_WIN32)
// SIGTERM and SIGINT end the program the way "E&xit" does; the handler only
// writes a byte that the event loop picks up.
int g_signalFds[2] = {-1, -1};

void OnTerminationSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(g_signalFds[0], &byte, 1);
}

// Installed before the main window exists, so that a signal arriving during
// start-up is not lost: it is acted on once the event loop runs.
void WatchTerminationSignals(QObject* context)
{
    if (g_signalFds[0] < 0 && socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalFds) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_signalFds[1], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context,
                     []
                     {
                         char byte = 0;
                         [[maybe_unused]] const ssize_t got = read(g_signalFds[1], &byte, 1);
                         if (g_pMainSheet != nullptr)
                             g_pMainSheet->OnTrayExit();
                     });
    struct sigaction action
    {
    };
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}
#else
void WatchTerminationSignals(QObject*) {}
#endif

// True when a copy owns the program's name on this bus and was asked to show
// its main window.
bool ShowRunningCopy(const QDBusConnection& bus)
{
    if (!platform::BusNameHasOwner(bus, control::kBusService))
        return false;
    platform::BusPeer peer(bus, control::kBusService, control::kBusPath, control::kBusInterface);
    return peer.Call(QStringLiteral("ShowMainWindow")).status == platform::BusPeer::Reply::Done;
}

// The copy that holds the lock may have started a moment ago (at log-in and
// by a click at once): it takes the name once its window is made.
constexpr int kNameWaitMs = 3000;

bool ShowRunningCopyWithin(const QDBusConnection& bus, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    while (bus.isConnected())
    {
        if (ShowRunningCopy(bus))
            return true;
        if (deadline.hasExpired())
            break;
        QThread::msleep(100);
    }
    return false;
}
} // namespace

int CKindrestApp::Run(int argc, char** argv)
{
    // Wayland lets no program place its own windows, and Kindrest must centre
    // its reminder and put its alerts in a corner: go through XWayland.
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && qEnvironmentVariableIsSet("DISPLAY") &&
        !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    InstallTranslations(&application, UiLanguage::WantedByEnvironment());
    // The copy that runs in this session has the bus name: it shows itself.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (ShowRunningCopy(bus))
        return 0;
    platform::SingleInstance instance(platform::SingleInstance::PathsFor(
        QFile::decodeName(GetDataDirectory().c_str()), QStringLiteral("kindrest")));
    if (!instance.Claim())
    {
        // One copy a data folder: a second tray icon and cycle would remind
        // twice and write over the first one's files.
        if (!ShowRunningCopyWithin(bus, kNameWaitMs))
            std::fputs(QCoreApplication::translate(
                           "CKindrestApp", "Kindrest already runs on this data folder, but not "
                                           "in this session (or without a session bus); not "
                                           "starting a second copy.\n")
                           .toLocal8Bit()
                           .constData(),
                       stderr);
        return 0;
    }
    m_bControlOnBus = true;
    InitInstance();
    m_bControlOnBus = false;
    return ExitInstance();
}

bool CKindrestApp::InitInstance()
{
    QApplication::setApplicationName(QStringLiteral("Kindrest"));
    QApplication::setQuitOnLastWindowClosed(false);
    QObject signalContext;
    WatchTerminationSignals(&signalContext);
    {
        KindrestPropSheet sheet;
        if (m_bControlOnBus)
            sheet.GetWiring()->AttachControlService(QDBusConnection::sessionBus());
        if (sheet.Create())
            m_nExitCode = QApplication::exec();
    }
    return false;
}

int CKindrestApp::ExitInstance()
{
    return m_nExitCode;
}
