#include "core/control/ControlCommand.h"
#include "core/settings/ConfigManager.h"
#include "core/support/LogFile.h"
#include "core/support/UiLanguage.h"
#include "gui/app/CKindrestApp.h"
#include "gui/app/ControlCommands.h"
#include "gui/app/Translations.h"
#include "platform/files/ProgramPaths.h"
#include "platform/services/DisplayLanguages.h"
#include "platform/services/GraphicalSession.h"
#include "platform/services/TerminalText.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

int main(int argc, char** argv)
{
    // A command talks to the running copy (or reads the history file) and
    // ends: no display needed, and nothing of the program's own is made (no
    // log, settings, lock or start-up registration).
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (IsControlCommandLine(arguments))
    {
        platform::AttachParentConsole();
        platform::NoteTerminalCharacterSet();
        QCoreApplication application(argc, argv);
        InstallTranslations(&application,
                            UiLanguage::WantedByEnvironment(platform::DisplayLanguages()));
        const int code = RunControlCommand(arguments, stdout, stderr);
        // Ended here, without the process's teardown: the bus thread may
        // still be reading a message then, after the types it needs are
        // gone, and print warnings into the command's output; a bus that
        // never answered still holds a thread. A command leaves nothing
        // behind that a teardown would close.
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(code);
    }

    // Without a display the program can do nothing: it says so and writes no
    // file (not even the start-up registration).
    if (!platform::RequireGraphicalSession())
        return 1;

    SetLaunchCommand(argc > 0 ? argv[0] : nullptr);
    // The menu entry of a system-wide install cannot name a per-user working
    // folder; this option makes the log go beside the settings all the same.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--in-data-folder") == 0 && chdir(GetDataDirectory().c_str()) != 0)
            std::fputs("Kindrest: cannot enter the data folder; the log stays here\n", stderr);

    // The process objects, in their order: the application, then the settings
    // owner, whose defaults bring the start-up registration in line before
    // the settings file is read, then the log, opened by its first line. They
    // end the other way round, after the run. A copy that runs already (or
    // holds this data folder elsewhere) is found before the settings owner is
    // made: a second start ends without touching a file of the program's,
    // the start-up registration among them.
    CKindrestApp theApp;
    if (!theApp.ClaimSession(argc, argv))
        return 0;
    ConfigManager theConfigManager;
    ConfigManager::SetInstance(&theConfigManager);
    LogFile theLogFile;
    SetProcessLog(&theLogFile);

    const int exitCode = theApp.Run();

    SetProcessLog(nullptr);
    ConfigManager::SetInstance(nullptr);
    return exitCode;
}
