/*
 * Registers the program to start at log-in as a named value under the current user's Run key, and
 * Remove deletes that value. The working directory is ignored, so CanRepresent accepts any path.
 */
#include "platform/files/AutoStartStore.h"

#include <windows.h>

namespace platform
{
namespace
{
constexpr const char* kRunKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
}

bool AutoStartStore::Add(const std::string& name, const std::string& executablePath,
                         const std::string& /*workingDirectory*/)
{
    HKEY key = nullptr;
    if (RegOpenKeyA(HKEY_CURRENT_USER, kRunKey, &key) != ERROR_SUCCESS)
        return false;
    // Quoted so that a path with spaces stays one command.
    const std::string data = "\"" + executablePath + "\"";
    // The size counts the terminating NUL that REG_SZ data includes.
    const LONG result =
        RegSetValueExA(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                       static_cast<DWORD>(data.size() + 1));
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

bool AutoStartStore::CanRepresent(const std::string& /*executablePath*/,
                                  const std::string& /*workingDirectory*/)
{
    return true;
}

bool AutoStartStore::Remove(const std::string& name)
{
    HKEY key = nullptr;
    if (RegOpenKeyA(HKEY_CURRENT_USER, kRunKey, &key) != ERROR_SUCCESS)
        return false;
    const LONG result = RegDeleteValueA(key, name.c_str());
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

} // namespace platform
