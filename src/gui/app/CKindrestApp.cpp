#include "gui/app/CKindrestApp.h"

#include "core/control/ControlStatus.h"
#include "core/support/LogFile.h"
#include "core/support/UiLanguage.h"
#include "gui/app/ControlRequests.h"
#include "gui/app/KindrestPropSheet.h"
#include "gui/app/ReminderWiring.h"
#include "gui/app/Translations.h"
#include "platform/files/ProgramPaths.h"
#include "platform/services/BusNameOwner.h"
#include "platform/services/BusProbe.h"
#include "platform/services/DisplayLanguages.h"
#include "platform/services/SessionBus.h"
#include "platform/services/SessionCopy.h"
#include "platform/services/SingleInstance.h"
#include "platform/services/TerminationSignals.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <cstdio>

namespace
{
// The copy that has the name may have taken it a moment ago (at log-in and by
// a click at once, or two starts at the same instant): it answers once its
// window is made.
constexpr int kNameWaitMs = 3000;
// How long the start waits for the session bus to answer at all.
constexpr int kBusAnswerMs = 3000;
// How often a bus that went away is looked for again.
constexpr int kBusRetryMs = 10000;

// The name that settles which start is the session's one copy. The program's
// own name comes only with its control service, once its window is made: a
// panel that sees it appear finds the service there.
const QString kOneCopyName = QStringLiteral("org.kindrest.Kindrest.Instance");

enum class Holder
{
    This,        // this process, now
    ThisUser,    // a copy of this user's
    AnotherUser, // another user's connection
    Nobody,
    NoBus,
};

Holder HolderOf(const QDBusConnection& bus, const QString& name)
{
    if (!platform::BusNameHasOwner(bus, name))
        return Holder::Nobody;
    return platform::NameOwnerIsThisUser(bus, name) ? Holder::ThisUser : Holder::AnotherUser;
}

// Asks for the name without queueing: of starts at the same instant the bus
// gives it to one alone.
Holder Claim(const QDBusConnection& bus, const QString& name)
{
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        switch (platform::OwnBusName(bus, name))
        {
        case platform::NameOwning::Owned: return Holder::This;
        case platform::NameOwning::NoBus: return Holder::NoBus;
        case platform::NameOwning::Taken: break;
        }
        const Holder holder = HolderOf(bus, name);
        // Nobody: its owner ended meanwhile; ask again.
        if (holder != Holder::Nobody)
            return holder;
    }
    return Holder::Nobody;
}

// Asks the running copy to show its main window, until it answers or the time
// is up. False when it ended meanwhile (a restart): this start may run.
bool HandOver(const QDBusConnection& bus, int milliseconds)
{
    platform::BusPeer peer(bus, control::kBusService, control::kBusPath, control::kBusInterface);
    const QDeadlineTimer deadline(milliseconds);
    while (peer.Call(QStringLiteral("ShowMainWindow")).status ==
           platform::BusPeer::Reply::NotRunning)
    {
        if (!platform::BusNameHasOwner(bus, kOneCopyName) &&
            !platform::BusNameHasOwner(bus, control::kBusService))
            return false;
        if (deadline.hasExpired())
            break;
        QThread::msleep(100);
    }
    return true;
}

// Where no session bus settles the session's one copy: takes it, or asks the
// copy that has it to show its main window over its pipe (made once its
// window is). False when that copy runs.
bool TakeSessionCopy(platform::SessionCopy& copy, int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    for (;;)
    {
        if (copy.Take() != platform::SessionCopy::Claim::Held)
            return true;
        // Not running on the pipe: not yet, or it ended meanwhile (its mutex
        // then goes with it).
        if (AskOverPipe(CallRequest(QStringLiteral("ShowMainWindow"), {})).status !=
                platform::BusPeer::Reply::NotRunning ||
            deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
}

void SayOnStderr(const char* text)
{
    std::fputs(QCoreApplication::translate("CKindrestApp", text).toLocal8Bit().constData(), stderr);
}
} // namespace

CKindrestApp::CKindrestApp() : m_bus(QString()) {}

CKindrestApp::~CKindrestApp() = default;

bool CKindrestApp::ClaimSession(int& argc, char** argv)
{
    // Wayland lets no program place its own windows, and Kindrest must centre
    // its reminder and put its alerts in a corner: go through XWayland.
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && qEnvironmentVariableIsSet("DISPLAY") &&
        !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    m_pApplication = std::make_unique<QApplication>(argc, argv);
    InstallTranslations(m_pApplication.get(),
                        UiLanguage::WantedByEnvironment(platform::DisplayLanguages()));

    // The bus is asked with a bound before anything connects to it: a daemon
    // that does not answer must hold neither the start nor the tray.
    const QByteArray address = platform::SessionBusAddress();
    auto probe = std::make_unique<platform::BusProbe>(address);
    switch (probe->Ask(kBusAnswerMs))
    {
    case platform::BusProbe::Answer::Answers:
    case platform::BusProbe::Answer::Unknown: m_bus = QDBusConnection::sessionBus(); break;
    case platform::BusProbe::Answer::Silent:
        platform::LeaveDefaultSessionBusUnconnected();
        m_silentBusAddress = address;
        // Its connection stays queued at the daemon, which answers it once
        // it goes on.
        m_pSilentBus = std::move(probe);
        break;
    case platform::BusProbe::Answer::Absent: break;
    }

    Holder oneCopy = Holder::NoBus;
    Holder running = Holder::Nobody;
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        oneCopy = Claim(m_bus, kOneCopyName);
        if (oneCopy == Holder::NoBus)
            break;
        // A copy that runs has the program's name too once its window is
        // made; one of a version before the one-copy name has that alone.
        running =
            oneCopy == Holder::ThisUser ? Holder::ThisUser : HolderOf(m_bus, control::kBusService);
        if (running != Holder::ThisUser)
            break;
        // Names go with this process's connection.
        if (HandOver(m_bus, kNameWaitMs))
            return false;
    }
    m_bOneCopyName = oneCopy == Holder::This;
    if (oneCopy == Holder::AnotherUser || running == Holder::AnotherUser)
    {
        // Not a copy of ours: it is asked nothing, and this one starts.
        m_bNameOfAnotherUser = true;
        SayOnStderr(QT_TRANSLATE_NOOP("CKindrestApp",
                                      "Another user's program holds Kindrest's name on the "
                                      "session bus; starting without it (no control from "
                                      "scripts).\n"));
    }

    m_pSessionCopy = std::make_unique<platform::SessionCopy>();
    if (oneCopy == Holder::NoBus && !TakeSessionCopy(*m_pSessionCopy, kNameWaitMs))
        return false;

    m_pInstance = std::make_unique<platform::SingleInstance>(platform::SingleInstance::PathsFor(
        QFile::decodeName(GetDataDirectory().c_str()), QStringLiteral("kindrest")));
    if (!m_pInstance->Claim())
    {
        // One copy a data folder: a second tray icon and cycle would remind
        // twice and write over the first one's files.
        if (m_bOneCopyName && m_bus.interface() != nullptr)
            m_bus.interface()->unregisterService(kOneCopyName);
        SayOnStderr(QT_TRANSLATE_NOOP("CKindrestApp",
                                      "Kindrest already runs on this data folder, but not in this "
                                      "session (or without a session bus); not starting a second "
                                      "copy.\n"));
        return false;
    }
    m_bSessionClaimed = true;
    return true;
}

int CKindrestApp::Run()
{
    InitInstance();
    const int exitCode = ExitInstance();
    m_pSilentBus.reset();
    m_pInstance.reset();
    m_pSessionCopy.reset();
    m_pApplication.reset();
    return exitCode;
}

bool CKindrestApp::InitInstance()
{
    QApplication::setApplicationName(QStringLiteral("Kindrest"));
    QApplication::setQuitOnLastWindowClosed(false);
    QObject signalContext;
    // SIGTERM and SIGINT end the program the way "E&xit" does.
    platform::WatchTerminationSignals(&signalContext,
                                      []
                                      {
                                          if (g_pMainSheet != nullptr)
                                              g_pMainSheet->OnTrayExit();
                                      });
    {
        KindrestPropSheet sheet;
        // Only the program's own run goes on the bus, never a test's.
        if (m_bSessionClaimed)
            AttachToBus(sheet);
        if (sheet.Create())
            m_nExitCode = QApplication::exec();
    }
    return false;
}

void CKindrestApp::AttachToBus(KindrestPropSheet& sheet)
{
    if (m_bNameOfAnotherUser)
        WriteLog("WARNING: Another user holds Kindrest's name on the session bus; this copy "
                 "starts without it");
    if (!m_pSilentBus)
    {
        sheet.GetWiring()->AttachControlService(m_bus);
        return;
    }
    WriteLog("INFO: The session bus did not answer within %d s: one copy a data folder, and no "
             "control from scripts until it answers",
             kBusAnswerMs / 1000);
    QObject::connect(m_pSilentBus.get(), &platform::BusProbe::answered, &sheet,
                     [&sheet, address = m_silentBusAddress]
                     {
                         WriteLog("INFO: The session bus answers now");
                         sheet.GetWiring()->AttachControlService(QDBusConnection::connectToBus(
                             QString::fromUtf8(address), QStringLiteral("kindrest-session")));
                     });
    m_pSilentBus->Follow(kBusRetryMs);
}

int CKindrestApp::ExitInstance()
{
    return m_nExitCode;
}
