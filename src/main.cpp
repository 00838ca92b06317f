#include "core/settings/ConfigManager.h"
#include "core/support/LogFile.h"
#include "gui/app/CKindrestApp.h"
#include "platform/GraphicalSession.h"

int main(int argc, char** argv)
{
    // Without a display the program can do nothing: it says so and writes no
    // file (not even the start-up registration).
    if (!platform::RequireGraphicalSession())
        return 1;

    // The process objects, in their order: the application, then the settings
    // owner, whose defaults bring the start-up registration in line before
    // the settings file is read, then the log, opened by its first line. They
    // end the other way round, after the run.
    CKindrestApp theApp;
    ConfigManager theConfigManager;
    ConfigManager::SetInstance(&theConfigManager);
    LogFile theLogFile;
    SetProcessLog(&theLogFile);

    const int exitCode = theApp.Run(argc, argv);

    SetProcessLog(nullptr);
    ConfigManager::SetInstance(nullptr);
    return exitCode;
}
