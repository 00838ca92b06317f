#pragma once

namespace platform
{
class SingleInstance;
}

// The application object: runs the whole program from InitInstance.
class CKindrestApp final
{
public:
    CKindrestApp() = default;
    CKindrestApp(const CKindrestApp&) = delete;
    CKindrestApp& operator=(const CKindrestApp&) = delete;

    // Makes the QApplication (command-line arguments are Qt's own; the
    // program takes none), then runs InitInstance and ExitInstance. When the
    // program already runs on this data folder, it asks that one to show its main
    // window instead and returns 0.
    int Run(int argc, char** argv);

    // Builds the hidden main window, runs the one event loop until "E&xit",
    // then tears the main window down. Always returns false.
    bool InitInstance();
    // The process exit code.
    int ExitInstance();

private:
    int m_nExitCode = 0;
    // Set while Run holds the one-copy lock: later starts reach the main window.
    platform::SingleInstance* m_pInstance = nullptr;
};
