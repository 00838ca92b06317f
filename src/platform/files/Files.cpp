#include "platform/files/Files.h"

#include "core/support/LogFile.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <utility>

#if defined(_WIN32)
#include <direct.h>
#include <io.h>
#include <windows.h>
#else
#include <dirent.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace platform
{
namespace
{
#if defined(_WIN32)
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
int (*g_syncFile)(int) = _commit;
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
int ReplaceFile(const std::string& from, const std::string& to)
{
    if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 0;
    errno = EACCES;
    return -1;
}
using StatBuffer = struct _stat64;
int StatPath(const std::string& path, StatBuffer& info)
{
    return _stat64(path.c_str(), &info);
}
int StatEntry(const std::string& path, StatBuffer& info)
{
    return _stat64(path.c_str(), &info);
}
int StatOpen(int fd, StatBuffer& info)
{
    return _fstat64(fd, &info);
}
bool IsRegular(const StatBuffer& info)
{
    return (info.st_mode & _S_IFMT) == _S_IFREG;
}
#else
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
int (*g_syncFile)(int) = ::fsync;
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
int ReplaceFile(const std::string& from, const std::string& to)
{
    return ::rename(from.c_str(), to.c_str());
}
using StatBuffer = struct stat;
int StatPath(const std::string& path, StatBuffer& info)
{
    return ::stat(path.c_str(), &info);
}
int StatEntry(const std::string& path, StatBuffer& info)
{
    return ::lstat(path.c_str(), &info);
}
int StatOpen(int fd, StatBuffer& info)
{
    return ::fstat(fd, &info);
}
bool IsRegular(const StatBuffer& info)
{
    return S_ISREG(info.st_mode);
}
#endif

std::string RandomSuffix()
{
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string suffix(6, 'x');
    for (char& c : suffix)
        c = kChars[QRandomGenerator::global()->bounded(static_cast<int>(sizeof kChars - 1))];
    return suffix;
}

std::string ErrorText(int error)
{
    return std::strerror(error);
}

constexpr std::size_t kSuffixLength = 6;

bool IsAsciiAlnum(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The folder part of a path, with its slash; empty for a bare name.
std::string FolderOf(const std::string& path)
{
#if defined(_WIN32)
    const std::size_t slash = path.find_last_of("/\\");
#else
    const std::size_t slash = path.rfind('/');
#endif
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

#if !defined(_WIN32)
bool SameFile(const StatBuffer& a, const StatBuffer& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Takes the writer's lock on a temporary it just made. False when the name no
// longer leads to that file (a sweep took it in between) or someone else holds
// a lock on it: the writer then tries another name.
bool LockNewTemporary(int fd, const std::string& path)
{
    StatBuffer opened{};
    StatBuffer named{};
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0 && StatOpen(fd, opened) == 0 &&
           StatEntry(path, named) == 0 && SameFile(opened, named);
}

// Removes a temporary only when no writer holds its lock; a writer keeps it
// from creation to rename, so a file still being written is never taken.
bool RemoveUnheldTemporary(const std::string& path)
{
    StatBuffer named{};
    // Checked before the open: opening a device can have effects of its own.
    if (StatEntry(path, named) != 0 || !IsRegular(named))
        return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    StatBuffer opened{};
    const bool removed = StatOpen(fd, opened) == 0 && IsRegular(opened) &&
                         ::flock(fd, LOCK_EX | LOCK_NB) == 0 && StatEntry(path, named) == 0 &&
                         SameFile(opened, named) && RemoveFile(path) == 0;
    CloseFile(fd);
    return removed;
}
#else
bool RemoveUnheldTemporary(const std::string& path)
{
    StatBuffer info{};
    return StatEntry(path, info) == 0 && IsRegular(info) && RemoveFile(path) == 0;
}
#endif
} // namespace

bool IsTemporaryName(const std::string& name)
{
    // Only the marker and six letters or digits at the very end: a dot is
    // never among them, so no "*.xml" name and no poem name can match.
    const std::size_t markerLength = std::strlen(kTemporaryMarker);
    if (name.size() < markerLength + kSuffixLength)
        return false;
    const std::size_t suffix = name.size() - kSuffixLength;
    return name.compare(suffix - markerLength, markerLength, kTemporaryMarker) == 0 &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(suffix), name.end(),
                       IsAsciiAlnum);
}

void SetSyncForTesting(int (*sync)(int))
{
#if !defined(_WIN32)
    g_syncFile = sync != nullptr ? sync : ::fsync;
#else
    g_syncFile = sync != nullptr ? sync : _commit;
#endif
}

AtomicFileWriter::AtomicFileWriter(std::string path) : m_strPath(std::move(path)) {}

AtomicFileWriter::~AtomicFileWriter()
{
    Discard();
}

bool AtomicFileWriter::Fail(int error)
{
    if (!m_bFailed)
        m_strError = ErrorText(error);
    m_bFailed = true;
    Discard();
    return false;
}

void AtomicFileWriter::Discard()
{
    RemoveOpenFile(m_nFd, m_strTemporary);
    m_strTemporary.clear();
    m_nFd = -1;
}

bool AtomicFileWriter::Open()
{
    if (m_bFailed || m_nFd >= 0)
        return false;
    // A name of its own length, whatever the target's: every target whose
    // name fits in the folder can be written.
    const std::string folder = FolderOf(m_strPath);
    for (int attempt = 0; attempt < 64; ++attempt)
    {
        const std::string name = folder + kTemporaryMarker + RandomSuffix();
        const int fd = OpenForWriting(name);
#if !defined(_WIN32)
        if (fd >= 0 && !LockNewTemporary(fd, name))
        {
            StatBuffer opened{};
            StatBuffer named{};
            if (StatOpen(fd, opened) == 0 && StatEntry(name, named) == 0 && SameFile(opened, named))
                RemoveFile(name);
            CloseFile(fd);
            continue;
        }
#endif
        if (fd >= 0)
        {
            m_nFd = fd;
            m_strTemporary = name;
#if !defined(_WIN32)
            // The new file keeps the permissions of the one it replaces.
            StatBuffer old{};
            if (::lstat(m_strPath.c_str(), &old) == 0 && S_ISREG(old.st_mode))
                ::fchmod(fd, old.st_mode & 07777);
#endif
            return true;
        }
        if (errno != EEXIST)
            return Fail(errno);
    }
    return Fail(EEXIST);
}

bool AtomicFileWriter::Write(const char* data, std::size_t size)
{
    if (m_bFailed || m_nFd < 0)
        return false;
    while (size > 0)
    {
        const long long written = WriteSome(m_nFd, data, size);
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            return Fail(errno);
        }
        if (written == 0)
            return Fail(ENOSPC);
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool AtomicFileWriter::Commit()
{
    if (m_bFailed || m_nFd < 0)
        return false;
    // A full disk may only show at the flush or the close: both are checked
    // before the target is replaced.
    if (SyncFile(m_nFd) != 0)
        return Fail(errno);
#if !defined(_WIN32)
    // The lock lives as long as any descriptor of the file: a copy keeps it
    // past the checked close until the rename is done.
    const int lockHolder = ::fcntl(m_nFd, F_DUPFD_CLOEXEC, 0);
    if (lockHolder < 0)
        return Fail(errno);
#endif
    const int fd = m_nFd;
#if !defined(_WIN32)
    m_nFd = lockHolder;
#else
    m_nFd = -1;
#endif
    if (CloseFile(fd) != 0)
        return Fail(errno);
    if (ReplaceFile(m_strTemporary, m_strPath) != 0)
        return Fail(errno);
    m_strTemporary.clear();
    if (m_nFd >= 0)
        CloseFile(m_nFd);
    m_nFd = -1;
    return true;
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error)
{
    AtomicFileWriter writer(path);
    const bool written =
        writer.Open() && writer.Write(bytes.data(), bytes.size()) && writer.Commit();
    if (!written && error != nullptr)
        *error = writer.Error();
    return written;
}

int RemoveStaleTemporaries(const std::string& directory)
{
    int removed = 0;
    for (const std::string& name : ListDirectory(directory))
    {
        const std::string path = directory + name;
        if (IsTemporaryName(name) && RemoveUnheldTemporary(path))
        {
            WriteLog("Removed the stale temporary file %s", path.c_str());
            ++removed;
        }
    }
    return removed;
}

const char* DescribeReadStatus(ReadStatus status)
{
    switch (status)
    {
    case ReadStatus::Ok: return "read";
    case ReadStatus::Missing: return "missing or not readable";
    case ReadStatus::NotRegular: return "not a regular file";
    case ReadStatus::TooLarge: return "too large";
    case ReadStatus::Failed: return "a read error";
    }
    return "unknown";
}

namespace
{
// Opens path only when it names a regular file; -1 with the reason otherwise.
int OpenRegular(const std::string& path, ReadStatus& status, long long* size = nullptr)
{
    StatBuffer info{};
    // Checked before the open: opening a device can have effects of its own.
    if (StatPath(path, info) != 0)
    {
        status = ReadStatus::Missing;
        return -1;
    }
    if (!IsRegular(info))
    {
        status = ReadStatus::NotRegular;
        return -1;
    }
    const int fd = OpenForReading(path);
    if (fd < 0)
    {
        status = ReadStatus::Missing;
        return -1;
    }
    if (StatOpen(fd, info) != 0 || !IsRegular(info))
    {
        CloseFile(fd);
        status = ReadStatus::NotRegular;
        return -1;
    }
    if (size != nullptr)
        *size = static_cast<long long>(info.st_size);
    status = ReadStatus::Ok;
    return fd;
}

// Reads from fd until its end or until limit bytes are in, starting with room
// for expected bytes and growing as needed. False on a read error.
bool ReadUpTo(int fd, std::size_t expected, std::size_t limit, std::string& bytes)
{
    bytes.resize(std::min(expected, limit));
    std::size_t total = 0;
    while (total < limit)
    {
        if (total == bytes.size())
            bytes.resize(std::min(std::max<std::size_t>(bytes.size() * 2, 4096), limit));
        const long long got = ReadSome(fd, &bytes[total], bytes.size() - total);
        if (got < 0)
        {
            if (errno == EINTR)
                continue;
            bytes.clear();
            return false;
        }
        if (got == 0)
            break;
        total += static_cast<std::size_t>(got);
    }
    bytes.resize(total);
    return true;
}
} // namespace

ReadStatus ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& bytes)
{
    bool complete = false;
    const ReadStatus status = ReadRegularFilePrefix(path, maxBytes, maxBytes, bytes, complete);
    return status == ReadStatus::Ok && !complete ? ReadStatus::TooLarge : status;
}

ReadStatus ReadRegularFilePrefix(const std::string& path, std::size_t maxBytes,
                                 std::size_t prefixBytes, std::string& bytes, bool& complete)
{
    bytes.clear();
    complete = false;
    ReadStatus status = ReadStatus::Ok;
    long long size = 0;
    const int fd = OpenRegular(path, status, &size);
    if (fd < 0)
        return status;
    if (static_cast<unsigned long long>(size) > maxBytes)
    {
        CloseFile(fd);
        return ReadStatus::TooLarge;
    }
    // One byte more than is wanted shows whether more follows: a file that
    // grew past the limit while it was read is too large.
    prefixBytes = std::min(prefixBytes, maxBytes);
    const bool read = ReadUpTo(fd, static_cast<std::size_t>(size) + 1, prefixBytes + 1, bytes);
    CloseFile(fd);
    if (!read)
        return ReadStatus::Failed;
    complete = bytes.size() <= prefixBytes;
    if (!complete)
    {
        if (prefixBytes == maxBytes)
        {
            bytes.clear();
            return ReadStatus::TooLarge;
        }
        bytes.resize(prefixBytes);
    }
    return ReadStatus::Ok;
}

bool OpenRegularFile(QFile& file, const std::string& path)
{
    ReadStatus status = ReadStatus::Ok;
    const int fd = OpenRegular(path, status);
    if (fd < 0)
        return false;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
    {
        CloseFile(fd);
        return false;
    }
    return true;
}

long long RegularFileSize(const std::string& path)
{
    StatBuffer info{};
    if (StatPath(path, info) != 0 || !IsRegular(info))
        return -1;
    return static_cast<long long>(info.st_size);
}

FileStamp StampOf(const std::string& path)
{
    FileStamp stamp;
    StatBuffer info{};
    if (path.empty() || StatPath(path, info) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = static_cast<unsigned long long>(info.st_dev);
    stamp.inode = static_cast<unsigned long long>(info.st_ino);
    stamp.size = static_cast<long long>(info.st_size);
#if defined(_WIN32)
    stamp.modifiedNs = static_cast<long long>(info.st_mtime) * 1000000000LL;
    stamp.changedNs = static_cast<long long>(info.st_ctime) * 1000000000LL;
#else
    stamp.modifiedNs =
        static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
    stamp.changedNs =
        static_cast<long long>(info.st_ctim.tv_sec) * 1000000000LL + info.st_ctim.tv_nsec;
#endif
    return stamp;
}

bool CopyRegularFile(const std::string& from, const std::string& to)
{
    ReadStatus status = ReadStatus::Ok;
    const int fd = OpenRegular(from, status);
    if (fd < 0)
        return false;
    AtomicFileWriter writer(to);
    bool copied = writer.Open();
    std::string chunk(64 * 1024, '\0');
    while (copied)
    {
        const long long got = ReadSome(fd, &chunk[0], chunk.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
        {
            copied = got == 0 && writer.Commit();
            break;
        }
        copied = writer.Write(chunk.data(), static_cast<std::size_t>(got));
    }
    CloseFile(fd);
    return copied;
}

bool EntryExists(const std::string& path)
{
    StatBuffer info{};
    return StatEntry(path, info) == 0;
}

std::vector<std::string> ListDirectory(const std::string& directory)
{
    std::vector<std::string> names;
#if defined(_WIN32)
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
#else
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
#endif
    return names;
}

} // namespace platform
