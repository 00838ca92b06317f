#include "platform/files/ProgramPaths.h"

#include "core/support/Helpers.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{

std::string g_launchCommand;

#if defined(_WIN32)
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
#else
std::string AbsoluteEnv(const char* variable)
{
    const char* value = std::getenv(variable);
    if (value == nullptr || value[0] != '/')
        return {};
    return value;
}

// The folder made when missing, private to the user as config folders are.
bool MakeDirectory(const std::string& path)
{
    if (mkdir(path.c_str(), 0700) == 0 || errno == EEXIST)
    {
        struct stat info
        {
        };
        return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    }
    return false;
}

std::string RealPath(const std::string& path)
{
    char buffer[PATH_MAX];
    return realpath(path.c_str(), buffer) != nullptr ? std::string(buffer) : std::string();
}

// A system-wide install: /usr holds programs, never their users' files, even
// for root, who may write anywhere.
bool IsSystemFolder(const std::string& directory)
{
    return directory.rfind("/usr/", 0) == 0;
}
#endif

} // namespace

#if !defined(_WIN32)
std::string ConfigHome()
{
    const std::string configHome = AbsoluteEnv("XDG_CONFIG_HOME");
    if (!configHome.empty())
        return configHome;
    const std::string home = AbsoluteEnv("HOME");
    return home.empty() ? std::string() : home + "/.config";
}
#endif

std::string DataDirectoryFor(const std::string& programDirectory)
{
#if defined(_WIN32)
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
#else
    if (!programDirectory.empty() && !IsSystemFolder(programDirectory) &&
        access(programDirectory.c_str(), W_OK) == 0)
        return programDirectory;
    const std::string configHome = ConfigHome();
    if (configHome.empty())
        return programDirectory;
    MakeDirectory(configHome); // a new account may have none yet
    const std::string directory = configHome + "/kindrest/";
    // Where it cannot be made, saving fails and says so, as for any folder.
    MakeDirectory(configHome + "/kindrest");
    return directory;
#endif
}

std::string GetDataDirectory()
{
    static const std::string directory = DataDirectoryFor(GetProgramDirectory());
    return directory;
}

void SetLaunchCommand(const char* argv0)
{
    g_launchCommand = argv0 != nullptr ? argv0 : "";
}

std::string GetLaunchPath()
{
    const std::string executable = GetExecutablePath();
#if !defined(_WIN32)
    if (g_launchCommand.empty() || executable.empty())
        return executable;
    const std::string target = RealPath(executable);
    if (target.empty())
        return executable;
    const auto leadsHere = [&target](const std::string& candidate)
    { return access(candidate.c_str(), X_OK) == 0 && RealPath(candidate) == target; };
    // A path of its own: kept when absolute (a link in bin, say); a relative
    // one means nothing from another folder.
    if (g_launchCommand.find('/') != std::string::npos)
        return g_launchCommand[0] == '/' && leadsHere(g_launchCommand) ? g_launchCommand
                                                                       : executable;
    // Looked up on PATH, as the shell or the desktop did.
    const char* path = std::getenv("PATH");
    std::istringstream entries(path != nullptr ? path : "");
    for (std::string folder; std::getline(entries, folder, ':');)
    {
        if (folder.empty() || folder[0] != '/')
            continue;
        const std::string candidate = folder + "/" + g_launchCommand;
        if (leadsHere(candidate))
            return candidate;
    }
#endif
    return executable;
}
