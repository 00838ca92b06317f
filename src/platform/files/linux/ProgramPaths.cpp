#include "platform/files/ProgramPaths.h"

#include "platform/files/linux/ConfigHome.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

std::string g_launchCommand;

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

} // namespace

std::size_t PathLengthLimit()
{
    return PATH_MAX;
}

std::string GetExecutablePath()
{
    char buffer[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer)
        return {};
    return std::string(buffer, static_cast<std::size_t>(length));
}

std::string GetProgramDirectory()
{
    const std::string path = GetExecutablePath();
    // In UTF-8 a '/' byte is never part of a longer character.
    const std::size_t last = path.rfind('/');
    if (last == std::string::npos)
        return {};
    return path.substr(0, last + 1);
}

std::string ConfigHome()
{
    const std::string configHome = AbsoluteEnv("XDG_CONFIG_HOME");
    if (!configHome.empty())
        return configHome;
    const std::string home = AbsoluteEnv("HOME");
    return home.empty() ? std::string() : home + "/.config";
}

std::string DataDirectoryFor(const std::string& programDirectory)
{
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
}

void SetLaunchCommand(const char* argv0)
{
    g_launchCommand = argv0 != nullptr ? argv0 : "";
}

std::string GetLaunchPath()
{
    const std::string executable = GetExecutablePath();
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
    return executable;
}
