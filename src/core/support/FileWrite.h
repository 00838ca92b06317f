#pragma once

#include <string>

class TiXmlDocument;

// Writes bytes through a temporary file in the same directory that replaces
// the target only once everything is on disk, so a crash or a full disk never
// leaves a half-written file behind. False on any failure; the old file stays.
// When given, error receives the system's reason for a failure.
bool WriteFileAtomically(const std::string& path, const std::string& bytes,
                         std::string* error = nullptr);

// Prints the document with TinyXML's printer and writes it atomically.
bool SaveXmlDocument(const TiXmlDocument& document, const std::string& path,
                     std::string* error = nullptr);

// Copies a file's bytes to another path, replacing what stood there.
bool CopyFileReplacing(const std::string& from, const std::string& to);

enum class BackupResult
{
    NothingToKeep, // missing or empty: an older backup is not replaced by it
    Kept,
    Failed,
};

// Copies a file that is about to be replaced to path + ".bak", replacing an
// older copy.
BackupResult KeepBackupCopy(const std::string& path);
