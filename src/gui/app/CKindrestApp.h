#pragma once

#include <QByteArray>
#include <QDBusConnection>

#include <memory>

class KindrestPropSheet;
class QApplication;
namespace platform
{
class BusProbe;
class SessionCopy;
class SingleInstance;
} // namespace platform

// The application object: runs the whole program from InitInstance.
class CKindrestApp final
{
public:
    CKindrestApp();
    ~CKindrestApp();
    CKindrestApp(const CKindrestApp&) = delete;
    CKindrestApp& operator=(const CKindrestApp&) = delete;

    // Makes the QApplication (command-line arguments are Qt's own; the
    // program takes none; argc must outlive the object) and settles whether
    // this process is the session's one copy, before the program touches
    // any file of its own. False when a copy of this user already runs on
    // the session bus or, without one, holds the session's mutex (it was
    // asked to show its main window instead), or
    // when one holds this data folder's lock elsewhere (said on stderr). A
    // session bus that does not answer in time leaves the lock alone to
    // decide.
    bool ClaimSession(int& argc, char** argv);
    // Runs InitInstance and ExitInstance, then lets the QApplication go.
    int Run();

    // Builds the hidden main window, runs the one event loop until "E&xit",
    // then tears the main window down. Always returns false.
    bool InitInstance();
    // The process exit code.
    int ExitInstance();

private:
    // Puts the sheet's control service on the session bus, or on the bus
    // that did not answer at start once it does.
    void AttachToBus(KindrestPropSheet& sheet);

    int m_nExitCode = 0;
    std::unique_ptr<QApplication> m_pApplication;
    std::unique_ptr<platform::SingleInstance> m_pInstance;
    // The session's copy where no session bus tells it (Windows).
    std::unique_ptr<platform::SessionCopy> m_pSessionCopy;
    // The bus the control service goes on; it holds the one-copy name when
    // m_bOneCopyName.
    QDBusConnection m_bus;
    bool m_bOneCopyName = false;
    // Set when the session bus did not answer at start: its address, and
    // the probe still waiting for its answer, to take the name there once
    // it comes.
    QByteArray m_silentBusAddress;
    std::unique_ptr<platform::BusProbe> m_pSilentBus;
    // Another user's connection had the name at start.
    bool m_bNameOfAnotherUser = false;
    // Set once ClaimSession let this process run: the session bus may reach it.
    bool m_bSessionClaimed = false;
};
