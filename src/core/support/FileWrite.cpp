#include "core/support/FileWrite.h"

#include "core/system/Files.h"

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
#if defined(_WIN32)
    // Text mode on Windows: every line ends with CR LF.
    std::string crlf;
    crlf.reserve(bytes.size() + bytes.size() / 16);
    for (const char c : bytes)
    {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    bytes.swap(crlf);
#endif
    return WriteFileAtomically(path, bytes, error);
}

bool CopyFileReplacing(const std::string& from, const std::string& to)
{
    return platform::CopyRegularFile(from, to);
}

BackupResult KeepBackupCopy(const std::string& path)
{
    if (platform::RegularFileSize(path) <= 0)
        return BackupResult::NothingToKeep;
    return CopyFileReplacing(path, path + ".bak") ? BackupResult::Kept : BackupResult::Failed;
}
