/*
 * Small file and text helpers: an existence check that rejects directories and over-long paths, a
 * narrow-to-wide decoder into one shared buffer, and an atoi-like parse that clamps.
 */
#include "core/support/Helpers.h"

#include "platform/files/ProgramPaths.h"

#include <QString>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>

namespace
{
wchar_t g_wideBuffer[kAnsiToWideBufferSize];
} // namespace

bool FileExists(const std::string& path)
{
    if (path.empty() || path.size() >= PathLengthLimit())
        return false;
    struct stat info
    {
    };
    if (stat(path.c_str(), &info) != 0)
        return false;
    return (info.st_mode & S_IFMT) != S_IFDIR;
}

bool FileExists(const QString& path)
{
    return FileExists(path.toLocal8Bit().toStdString());
}

bool FileExists(const char* path)
{
    return path != nullptr && FileExists(std::string(path));
}

const wchar_t* AnsiToWide(const std::string& str)
{
    // The whole buffer is zeroed first because toWCharArray writes no terminator; on the null
    // return it is also left empty.
    std::fill(std::begin(g_wideBuffer), std::end(g_wideBuffer), L'\0');
    if (str.size() >= static_cast<std::size_t>(kAnsiToWideBufferSize))
        return nullptr;
    // Decoding never yields more wide characters than there are bytes, so the
    // result and its terminator always fit.
    const QString decoded = QString::fromLocal8Bit(str.data(), static_cast<qsizetype>(str.size()));
    decoded.toWCharArray(g_wideBuffer);
    return g_wideBuffer;
}

int ParseLeadingInt(const char* text)
{
    const long value = std::strtol(text, nullptr, 10);
    // With a 64-bit long, "99999999999" parses whole and is clamped here to INT_MAX.
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}
