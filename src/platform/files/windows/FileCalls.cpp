#include "platform/files/FileCalls.h"
#include "platform/files/Files.h"

#include <cerrno>
#include <direct.h>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

namespace platform
{
namespace files
{
namespace
{
int (*g_syncFile)(int) = _commit;

void Fill(const struct _stat64& from, EntryInfo& info)
{
    info.regular = (from.st_mode & _S_IFMT) == _S_IFREG;
    info.device = static_cast<unsigned long long>(from.st_dev);
    info.inode = static_cast<unsigned long long>(from.st_ino);
    info.size = static_cast<long long>(from.st_size);
    info.modifiedNs = static_cast<long long>(from.st_mtime) * 1000000000LL;
    info.changedNs = static_cast<long long>(from.st_ctime) * 1000000000LL;
}

int Stat(const std::string& path, EntryInfo& info)
{
    struct _stat64 found
    {
    };
    if (_stat64(path.c_str(), &found) != 0)
        return -1;
    Fill(found, info);
    return 0;
}
} // namespace

// Narrow paths in the system code page, as everywhere else in the program.
int OpenForWriting(const std::string& path)
{
    return _open(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}
int OpenForReading(const std::string& path)
{
    return _open(path.c_str(), _O_RDONLY | _O_BINARY);
}
long long WriteSome(int fd, const char* data, std::size_t size)
{
    return _write(fd, data, static_cast<unsigned>(size > 0x40000000u ? 0x40000000u : size));
}
long long ReadSome(int fd, char* data, std::size_t size)
{
    return _read(fd, data, static_cast<unsigned>(size));
}
int SyncFile(int fd)
{
    return g_syncFile(fd);
}
int CloseFile(int fd)
{
    return _close(fd);
}
int RemoveFile(const std::string& path)
{
    return _unlink(path.c_str());
}
// A file still open cannot be deleted there: it is closed first.
void RemoveOpenFile(int fd, const std::string& path)
{
    if (fd >= 0)
        CloseFile(fd);
    if (!path.empty())
        RemoveFile(path);
}
int RenameReplacing(const std::string& from, const std::string& to)
{
    if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 0;
    errno = EACCES;
    return -1;
}

// Windows has no links to tell from what they lead to.
int StatPath(const std::string& path, EntryInfo& info)
{
    return Stat(path, info);
}
int StatEntry(const std::string& path, EntryInfo& info)
{
    return Stat(path, info);
}
int StatOpen(int fd, EntryInfo& info)
{
    struct _stat64 found
    {
    };
    if (_fstat64(fd, &found) != 0)
        return -1;
    Fill(found, info);
    return 0;
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// No lock there: the exclusive creation alone makes the file the writer's,
// and a new file takes the rights of its folder.
bool ClaimNewTemporary(int /*fd*/, const std::string& /*path*/)
{
    return true;
}

void KeepPermissionsOf(int /*fd*/, const std::string& /*target*/) {}

bool HoldPastClose(int /*fd*/, int& holder)
{
    holder = -1;
    return true;
}

bool RemoveUnheldTemporary(const std::string& path)
{
    EntryInfo info{};
    return StatEntry(path, info) == 0 && info.regular && RemoveFile(path) == 0;
}

} // namespace files

void SetSyncForTesting(int (*sync)(int))
{
    files::g_syncFile = sync != nullptr ? sync : _commit;
}

void ToSystemLineEnds(std::string& text)
{
    // Text mode on Windows: every line ends with CR LF.
    std::string crlf;
    crlf.reserve(text.size() + text.size() / 16);
    for (const char c : text)
    {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    text.swap(crlf);
}

std::vector<std::string> ListDirectory(const std::string& directory)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA found{};
    const HANDLE search = FindFirstFileA((directory + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do
    {
        const std::string name = found.cFileName;
        if (name != "." && name != "..")
            names.push_back(name);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

} // namespace platform
