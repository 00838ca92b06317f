/*
 * Loads a settings file through LoadXmlOrKeepBackup and either hands the parsed document to read
 * or, after logging why loading failed, decides whether rewrite may run.
 */
#include "core/settings/SettingsFile.h"

#include "core/support/LogFile.h"
#include "core/support/XmlRead.h"

#include <tinyxml.h>

bool LoadSettingsFile(const std::string& path, const char* logName, const std::string& fileName,
                      const std::function<bool(const TiXmlDocument&)>& read,
                      const std::function<bool()>& rewrite)
{
    TiXmlDocument document;
    std::string refusal;
    BackupResult backup = BackupResult::NothingToKeep;
    if (LoadXmlOrKeepBackup(document, path, kSettingsFileLimit, refusal, backup))
        return read(document);

    const char* name = fileName.c_str();
    if (!refusal.empty())
        WriteLog("%s %s refused: %s", logName, name, refusal.c_str());
    switch (backup)
    {
    case BackupResult::NothingToKeep: break;
    case BackupResult::Kept:
        WriteLog("%s %s is damaged, kept a copy as %s.bak", logName, name, name);
        break;
    // Without a copy the damaged file is the only record of the old settings, so rewrite is not
    // called.
    case BackupResult::Failed:
        WriteLog("%s %s is damaged and no copy could be kept; left it as it is", logName, name);
        return false;
    }
    // Reached when no copy was needed or one was kept; rewrite's result becomes ours.
    return rewrite();
}
