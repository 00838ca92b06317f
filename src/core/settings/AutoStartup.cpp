#include "core/settings/AutoStartup.h"

#include "core/support/Helpers.h"
#include "core/system/AutoStartStore.h"

void ApplyAutoStartup(int enable)
{
    if (enable != 0)
        AddRunEntry(kRunEntryName);
    else
        RemoveRunEntry(kRunEntryName);
}

bool AddRunEntry(const char* valueName)
{
    const std::string executable = GetExecutablePath();
    if (executable.empty())
        return false;
    return platform::AutoStartStore::Add(valueName, executable);
}

bool RemoveRunEntry(const char* valueName)
{
    return platform::AutoStartStore::Remove(valueName);
}
