/*
 * Looks for an open video device by walking a proc-style folder: each numeric entry is a process,
 * this process and those of other users are passed over, and each remaining process's fd folder is
 * read for a link whose target starts with the device prefix. The first match ends the walk with
 * true; a folder that cannot be opened counts as no device in use.
 */
#include "platform/services/VideoDevices.h"

#include <cctype>
#include <climits>
#include <cstring>
#include <memory>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{

namespace
{

struct CloseDir
{
    void operator()(DIR* dir) const { ::closedir(dir); }
};
using Dir = std::unique_ptr<DIR, CloseDir>;

// Empty names and any with a non-digit, such as "self", are not process or descriptor entries.
bool IsNumber(const char* name)
{
    if (*name == '\0')
        return false;
    for (; *name != '\0'; ++name)
        if (!std::isdigit(static_cast<unsigned char>(*name)))
            return false;
    return true;
}

bool HoldsDevice(const std::string& fdFolder, const std::string& prefix)
{
    const Dir fds(::opendir(fdFolder.c_str()));
    if (!fds)
        return false; // gone, or not ours to read
    while (const dirent* entry = ::readdir(fds.get()))
    {
        if (!IsNumber(entry->d_name))
            continue;
        char target[PATH_MAX];
        const std::string link = fdFolder + '/' + entry->d_name;
        // One byte is kept back for the terminator, which readlink does not write.
        const ssize_t length = ::readlink(link.c_str(), target, sizeof target - 1);
        if (length <= 0)
            continue;
        target[length] = '\0';
        // A prefix match: "/dev/video" matches "/dev/video0" and "/dev/video12".
        if (std::strncmp(target, prefix.c_str(), prefix.size()) == 0)
            return true;
    }
    return false;
}

} // namespace

bool IsVideoDeviceOpen(const std::string& procFolder, const std::string& devicePrefix)
{
    const Dir processes(::opendir(procFolder.c_str()));
    if (!processes)
        return false;
    const uid_t user = ::getuid();
    const std::string self = std::to_string(::getpid());
    while (const dirent* entry = ::readdir(processes.get()))
    {
        if (!IsNumber(entry->d_name) || self == entry->d_name)
            continue;
        const std::string folder = procFolder + '/' + entry->d_name;
        struct stat info
        {
        };
        // A process's folder belongs to its user: only our own are looked into.
        if (::stat(folder.c_str(), &info) != 0 || info.st_uid != user)
            continue;
        if (HoldsDevice(folder + "/fd", devicePrefix))
            return true;
    }
    return false;
}

} // namespace platform
