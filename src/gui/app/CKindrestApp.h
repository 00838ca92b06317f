#pragma once

// The application object: runs the whole program from InitInstance.
class CKindrestApp final
{
public:
    CKindrestApp() = default;
    CKindrestApp(const CKindrestApp&) = delete;
    CKindrestApp& operator=(const CKindrestApp&) = delete;

    // Makes the QApplication (command-line arguments are Qt's own; the
    // program takes none), then runs InitInstance and ExitInstance. When a
    // copy already runs in this session (it has the name on the session bus),
    // it asks that one to show its main window instead and returns 0; when
    // one holds this data folder's lock elsewhere, it says so and returns 0.
    int Run(int argc, char** argv);

    // Builds the hidden main window, runs the one event loop until "E&xit",
    // then tears the main window down. Always returns false.
    bool InitInstance();
    // The process exit code.
    int ExitInstance();

private:
    int m_nExitCode = 0;
    // Set while Run holds the one-copy lock: the session bus may reach this copy.
    bool m_bControlOnBus = false;
};
