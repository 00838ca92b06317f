#include "core/support/Helpers.h"

#include <QString>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>

#if defined(_WIN32)
#include <mbstring.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace
{
#if defined(_WIN32)
constexpr std::size_t kPathLimit = MAX_PATH;
#else
constexpr std::size_t kPathLimit = PATH_MAX;
#endif

wchar_t g_wideBuffer[kAnsiToWideBufferSize];
} // namespace

std::string GetExecutablePath()
{
    char buffer[kPathLimit];
#if defined(_WIN32)
    const DWORD length = GetModuleFileNameA(nullptr, buffer, sizeof buffer);
    if (length == 0 || length >= sizeof buffer)
        return {};
    return std::string(buffer, length);
#else
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer)
        return {};
    return std::string(buffer, static_cast<std::size_t>(length));
#endif
}

std::string GetProgramDirectory()
{
    const std::string path = GetExecutablePath();
#if defined(_WIN32)
    // Multibyte-aware search, so a trail byte of a double-byte character is
    // never taken for a backslash.
    const auto* begin = reinterpret_cast<const unsigned char*>(path.c_str());
    const unsigned char* last = _mbsrchr(begin, '\\');
    if (last == nullptr)
        return {};
    return path.substr(0, static_cast<std::size_t>(last - begin) + 1);
#else
    // In UTF-8 a '/' byte is never part of a longer character.
    const std::size_t last = path.rfind('/');
    if (last == std::string::npos)
        return {};
    return path.substr(0, last + 1);
#endif
}

bool FileExists(const std::string& path)
{
    if (path.empty() || path.size() >= kPathLimit)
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
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}
