#include "platform/files/ProgramPaths.h"

#include <cstdlib>
#include <mbstring.h>
#include <windows.h>

namespace
{

// The folder's access rights decide, which its read-only attribute does not
// tell (C:\Program Files is not read-only, yet closed to its users): a file
// is made there and goes again when its handle closes, even if the process
// dies first.
bool CanWriteIn(const std::string& directory)
{
    const std::string probe =
        directory + ".kindrest-probe-" + std::to_string(GetCurrentProcessId());
    const HANDLE file = CreateFileA(
        probe.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_ALWAYS,
        FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(file);
    return true;
}

} // namespace

std::size_t PathLengthLimit()
{
    return MAX_PATH;
}

std::string GetExecutablePath()
{
    char buffer[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, buffer, sizeof buffer);
    if (length == 0 || length >= sizeof buffer)
        return {};
    return std::string(buffer, length);
}

std::string GetProgramDirectory()
{
    const std::string path = GetExecutablePath();
    // Multibyte-aware search, so a trail byte of a double-byte character is
    // never taken for a backslash.
    const auto* begin = reinterpret_cast<const unsigned char*>(path.c_str());
    const unsigned char* last = _mbsrchr(begin, '\\');
    if (last == nullptr)
        return {};
    return path.substr(0, static_cast<std::size_t>(last - begin) + 1);
}

std::string DataDirectoryFor(const std::string& programDirectory)
{
    if (!programDirectory.empty() && CanWriteIn(programDirectory))
        return programDirectory;
    // The user's roaming application data, %APPDATA%\Kindrest\.
    const char* appData = std::getenv("APPDATA");
    if (appData == nullptr || appData[0] == '\0')
        return programDirectory;
    const std::string directory = std::string(appData) + "\\Kindrest\\";
    // Where it cannot be made, saving fails and says so, as for any folder.
    CreateDirectoryA(directory.c_str(), nullptr);
    return directory;
}

// The Run value names the executable itself, whatever started it.
void SetLaunchCommand(const char* /*argv0*/) {}

std::string GetLaunchPath()
{
    return GetExecutablePath();
}
