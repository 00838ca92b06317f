#pragma once

// GetExecutablePath and GetProgramDirectory, which many callers take from here.
#include "platform/files/ProgramPaths.h"

#include <string>

class QString;

// True for an existing file-system entry that is not a directory. Paths at or
// beyond the platform's path limit are refused.
bool FileExists(const std::string& path);
bool FileExists(const QString& path);
bool FileExists(const char* path);

// Decodes narrow text (the system's multibyte encoding) into one process-wide
// wide buffer, valid until the next call. Null when the text has
// kAnsiToWideBufferSize bytes or more.
constexpr int kAnsiToWideBufferSize = 2024;
const wchar_t* AnsiToWide(const std::string& str);

// Reads a decimal number the way atoi does (leading white space, an optional
// sign, digits up to the first other character; no digits gives 0), clamped
// to int instead of atoi's undefined overflow.
int ParseLeadingInt(const char* text);
