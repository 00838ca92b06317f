/*
 * Thin core-level wrappers over the platform file services: atomic writes, XML saving, copying,
 * and the .bak copy taken before a file is replaced.
 */
#include "core/support/FileWrite.h"

#include "platform/files/Files.h"

#include <tinyxml.h>

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error)
{
    return platform::WriteFileAtomically(path, bytes, error);
}

bool SaveXmlDocument(const TiXmlDocument& document, const std::string& path, std::string* error)
{
    TiXmlPrinter printer;
    document.Accept(&printer);
    std::string bytes(printer.CStr(), printer.Size());
    // Line ends are converted after printing, so the file uses the system's convention.
    platform::ToSystemLineEnds(bytes);
    return WriteFileAtomically(path, bytes, error);
}

bool CopyFileReplacing(const std::string& from, const std::string& to)
{
    return platform::CopyRegularFile(from, to);
}

BackupResult KeepBackupCopy(const std::string& path)
{
    // A size of zero or below means nothing is kept, so an existing .bak survives.
    if (platform::RegularFileSize(path) <= 0)
        return BackupResult::NothingToKeep;
    return CopyFileReplacing(path, path + ".bak") ? BackupResult::Kept : BackupResult::Failed;
}
