#pragma once

#include "core/support/FileWrite.h"

#include <cstddef>
#include <string>

class TiXmlDocument;

// The largest files read as settings and as poems: anything larger is
// treated as damaged.
constexpr std::size_t kSettingsFileLimit = 64 * 1024;
constexpr std::size_t kPoemFileLimit = 1024 * 1024;
// Deeper nesting than this is refused before TinyXML sees it; the program's
// own files nest three levels.
constexpr int kXmlDepthLimit = 32;

// Parses the file at path into the document. Only regular files of at most
// maxBytes are read, and only when their nesting stays within kXmlDepthLimit.
// When the file is refused for one of these reasons (not merely missing or
// malformed), refusal receives why.
bool LoadXmlDocument(TiXmlDocument& document, const std::string& path, std::size_t maxBytes,
                     std::string* refusal = nullptr);

// The name of the first element of the XML file at path, reading no more than
// its first prefixBytes. A file that fits is parsed whole, as LoadXmlDocument
// does; of a longer one, what comes before that element's start tag and the
// tag itself must parse, and the rest is not looked at. Refused like
// LoadXmlDocument refuses: not a regular file, larger than maxBytes, nested
// too deep (within what was read). False when there is no such element.
bool ReadXmlRootName(const std::string& path, std::size_t maxBytes, std::size_t prefixBytes,
                     std::string& name);
// The same for the bytes of a file, whole or only its beginning.
bool XmlRootName(const std::string& bytes, bool whole, std::string& name);

// Reads one of our XML files; when it cannot be read or holds no element, a
// damaged file's bytes are kept as path + ".bak" before the caller writes it
// anew. False when not read: backup then says what became of the damaged
// bytes (Failed: leave the file alone), refusal why it was refused, if it was.
bool LoadXmlOrKeepBackup(TiXmlDocument& document, const std::string& path, std::size_t maxBytes,
                         std::string& refusal, BackupResult& backup);
