/*
 * Writes or removes the session start-up entry for the running executable, refusing paths the
 * store cannot hold.
 */
#include "core/settings/AutoStartup.h"

#include "core/support/LogFile.h"
#include "platform/files/AutoStartStore.h"
#include "platform/files/ProgramPaths.h"

void ApplyAutoStartup(int enable)
{
    // The result of either call is dropped, so a failure here goes unreported.
    if (enable != 0)
        AddRunEntry(kRunEntryName);
    else
        RemoveRunEntry(kRunEntryName);
}

bool AddRunEntry(const char* valueName)
{
    const std::string executable = GetLaunchPath();
    if (executable.empty())
        return false;
    // Started at log-in, it writes its log beside its settings.
    const std::string workingDirectory = GetDataDirectory();
    // This is checked before Add so the refusal can be logged; an empty launch path fails earlier
    // without a log line.
    if (!platform::AutoStartStore::CanRepresent(executable, workingDirectory))
    {
        WriteLog("Start-up entry not written: the program's path or folder holds a control "
                 "character");
        return false;
    }
    return platform::AutoStartStore::Add(valueName, executable, workingDirectory);
}

bool RemoveRunEntry(const char* valueName)
{
    return platform::AutoStartStore::Remove(valueName);
}
