#include "platform/files/FileCalls.h"
#include "platform/files/Files.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{
namespace files
{
namespace
{
int (*g_syncFile)(int) = ::fsync;

void Fill(const struct stat& from, EntryInfo& info)
{
    info.regular = S_ISREG(from.st_mode);
    info.device = static_cast<unsigned long long>(from.st_dev);
    info.inode = static_cast<unsigned long long>(from.st_ino);
    info.size = static_cast<long long>(from.st_size);
    info.modifiedNs =
        static_cast<long long>(from.st_mtim.tv_sec) * 1000000000LL + from.st_mtim.tv_nsec;
    info.changedNs =
        static_cast<long long>(from.st_ctim.tv_sec) * 1000000000LL + from.st_ctim.tv_nsec;
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Takes the writer's lock on a temporary it just made. False when the name no
// longer leads to that file (a sweep took it in between) or someone else holds
// a lock on it: the writer then tries another name.
bool LockNewTemporary(int fd, const std::string& path)
{
    struct stat opened
    {
    };
    struct stat named
    {
    };
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 &&
           ::lstat(path.c_str(), &named) == 0 && SameFile(opened, named);
}
} // namespace

int OpenForWriting(const std::string& path)
{
    // O_EXCL with O_NOFOLLOW: a link planted at the temporary name is never
    // followed.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}
int OpenForReading(const std::string& path)
{
    // O_NONBLOCK: a FIFO that replaced the file after the check must not
    // hang the open.
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}
long long WriteSome(int fd, const char* data, std::size_t size)
{
    return ::write(fd, data, size);
}
long long ReadSome(int fd, char* data, std::size_t size)
{
    return ::read(fd, data, size);
}
int SyncFile(int fd)
{
    return g_syncFile(fd);
}
int CloseFile(int fd)
{
    return ::close(fd);
}
int RemoveFile(const std::string& path)
{
    return ::unlink(path.c_str());
}
// Removed while still locked, so no sweep can meet it half gone.
void RemoveOpenFile(int fd, const std::string& path)
{
    if (!path.empty())
        RemoveFile(path);
    if (fd >= 0)
        CloseFile(fd);
}
int RenameReplacing(const std::string& from, const std::string& to)
{
    return ::rename(from.c_str(), to.c_str());
}

int StatPath(const std::string& path, EntryInfo& info)
{
    struct stat found
    {
    };
    if (::stat(path.c_str(), &found) != 0)
        return -1;
    Fill(found, info);
    return 0;
}
int StatEntry(const std::string& path, EntryInfo& info)
{
    struct stat found
    {
    };
    if (::lstat(path.c_str(), &found) != 0)
        return -1;
    Fill(found, info);
    return 0;
}
int StatOpen(int fd, EntryInfo& info)
{
    struct stat found
    {
    };
    if (::fstat(fd, &found) != 0)
        return -1;
    Fill(found, info);
    return 0;
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool ClaimNewTemporary(int fd, const std::string& path)
{
    if (LockNewTemporary(fd, path))
        return true;
    struct stat opened
    {
    };
    struct stat named
    {
    };
    if (::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && SameFile(opened, named))
        RemoveFile(path);
    CloseFile(fd);
    return false;
}

void KeepPermissionsOf(int fd, const std::string& target)
{
    struct stat old
    {
    };
    if (::lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd, old.st_mode & 07777);
}

bool HoldPastClose(int fd, int& holder)
{
    // The lock lives as long as any descriptor of the file: a copy keeps it
    // past the checked close until the rename is done.
    holder = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    return holder >= 0;
}

// Removes a temporary only when no writer holds its lock; a writer keeps it
// from creation to rename, so a file still being written is never taken.
bool RemoveUnheldTemporary(const std::string& path)
{
    struct stat named
    {
    };
    // Checked before the open: opening a device can have effects of its own.
    if (::lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode))
        return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat opened
    {
    };
    const bool removed = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
                         ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
                         ::lstat(path.c_str(), &named) == 0 && SameFile(opened, named) &&
                         RemoveFile(path) == 0;
    CloseFile(fd);
    return removed;
}

} // namespace files

void SetSyncForTesting(int (*sync)(int))
{
    files::g_syncFile = sync != nullptr ? sync : ::fsync;
}

void ToSystemLineEnds(std::string& /*text*/) {}

std::vector<std::string> ListDirectory(const std::string& directory)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
    if (dir == nullptr)
        return names;
    while (const dirent* entry = ::readdir(dir))
    {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

} // namespace platform
