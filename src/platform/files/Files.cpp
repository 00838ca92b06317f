/*
 * Writes files atomically and reads regular files under size limits, built only on the per-system
 * calls of FileCalls.h. AtomicFileWriter creates a temporary in the target's folder, named by
 * kTemporaryMarker plus six random letters or digits, writes into it, and in Commit flushes,
 * closes and renames it over the target. Any failure keeps the first error's text and removes the
 * temporary, as destruction before a commit does too. IsTemporaryName recognises those names so
 * that RemoveStaleTemporaries can delete leftovers no writer holds. The readers open a path only
 * once it is shown to be a regular file and refuse files above a byte limit.
 */
#include "platform/files/Files.h"

#include "platform/files/FileCalls.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace platform
{
namespace
{
using namespace files;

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

// Has to match the six characters RandomSuffix produces, since IsTemporaryName tests exactly this
// many trailing characters.
constexpr std::size_t kSuffixLength = 6;

FilesLog g_log = nullptr;

bool IsAsciiAlnum(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

bool IsTemporaryName(const std::string& name)
{
    // Only the marker and six letters or digits at the very end: a dot is
    // never among them, so no "*.xml" name and no poem name can match.
    const std::size_t markerLength = std::strlen(kTemporaryMarker);
    if (name.size() < markerLength + kSuffixLength)
        return false;
    const std::size_t suffix = name.size() - kSuffixLength;
    // The marker has to end exactly six characters before the end of the name; a name with one
    // character more or fewer after the marker fails either the compare or the letter test.
    return name.compare(suffix - markerLength, markerLength, kTemporaryMarker) == 0 &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(suffix), name.end(),
                       IsAsciiAlnum);
}

AtomicFileWriter::AtomicFileWriter(std::string path) : m_strPath(std::move(path)) {}

AtomicFileWriter::~AtomicFileWriter()
{
    Discard();
}

bool AtomicFileWriter::Fail(int error)
{
    // Only the first error's text is kept.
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
    // A writer opens only once; a second Open, or one after a failure, returns false without
    // recording an error.
    if (m_bFailed || m_nFd >= 0)
        return false;
    // A name of its own length, whatever the target's: every target whose
    // name fits in the folder can be written.
    const std::string folder = FolderOf(m_strPath);
    for (int attempt = 0; attempt < 64; ++attempt)
    {
        const std::string name = folder + kTemporaryMarker + RandomSuffix();
        const int fd = OpenForWriting(name);
        // A new file the writer cannot claim is skipped and another random name tried.
        if (fd >= 0 && !ClaimNewTemporary(fd, name))
            continue;
        if (fd >= 0)
        {
            m_nFd = fd;
            m_strTemporary = name;
            // The new file keeps the permissions of the one it replaces.
            KeepPermissionsOf(fd, m_strPath);
            return true;
        }
        // Only a name clash leads to another try; any other open error ends the writer, and 64
        // clashes in a row fail with EEXIST.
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
        // A write that makes no progress would loop forever, so it is treated as a full disk.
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
    int holder = -1;
    if (!HoldPastClose(m_nFd, holder))
        return Fail(errno);
    const int fd = m_nFd;
    // m_nFd takes the holder before the close, so a failure from here on has Discard close the
    // holder, not the descriptor already being closed, and remove the temporary.
    m_nFd = holder;
    if (CloseFile(fd) != 0)
        return Fail(errno);
    if (RenameReplacing(m_strTemporary, m_strPath) != 0)
        return Fail(errno);
    // Once renamed, the temporary's name belongs to the target, so it is cleared before anything
    // could Discard it.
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
        // Joined without a separator, so the directory given needs its trailing one, in the form
        // FolderOf returns.
        const std::string path = directory + name;
        // The name test runs first, so only names of the writer's own form ever reach
        // RemoveUnheldTemporary.
        if (IsTemporaryName(name) && RemoveUnheldTemporary(path))
        {
            if (g_log != nullptr)
                g_log("Removed the stale temporary file " + path);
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
    // Reached only for a value outside the enumerators.
    return "unknown";
}

namespace
{
// Opens path only when it names a regular file; -1 with the reason otherwise.
int OpenRegular(const std::string& path, ReadStatus& status, long long* size = nullptr)
{
    EntryInfo info{};
    // Checked before the open: opening a device can have effects of its own.
    if (StatPath(path, info) != 0)
    {
        status = ReadStatus::Missing;
        return -1;
    }
    if (!info.regular)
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
    // Checked again on the open descriptor, since the path may have been replaced between the stat
    // and the open.
    if (StatOpen(fd, info) != 0 || !info.regular)
    {
        CloseFile(fd);
        status = ReadStatus::NotRegular;
        return -1;
    }
    if (size != nullptr)
        *size = info.size;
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
    // Example: with maxBytes 100, a file whose stat gives 101 bytes is refused before anything is
    // read.
    if (static_cast<unsigned long long>(size) > maxBytes)
    {
        CloseFile(fd);
        return ReadStatus::TooLarge;
    }
    // One byte more than is wanted shows whether more follows: a file that
    // grew past the limit while it was read is too large.
    prefixBytes = std::min(prefixBytes, maxBytes);
    // Example: a 50-byte file with prefix 10 and max 100 reads at most 11 bytes; getting all 11
    // means more follows, so complete is false and the bytes are cut back to 10.
    const bool read = ReadUpTo(fd, static_cast<std::size_t>(size) + 1, prefixBytes + 1, bytes);
    CloseFile(fd);
    if (!read)
        return ReadStatus::Failed;
    complete = bytes.size() <= prefixBytes;
    if (!complete)
    {
        // When the whole file was wanted, more than maxBytes means the file grew while it was
        // read.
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
    // With AutoCloseHandle the QFile closes the descriptor itself; it is closed here only when the
    // open fails.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
    {
        CloseFile(fd);
        return false;
    }
    return true;
}

long long RegularFileSize(const std::string& path)
{
    EntryInfo info{};
    if (StatPath(path, info) != 0 || !info.regular)
        return -1;
    return info.size;
}

FileStamp StampOf(const std::string& path)
{
    FileStamp stamp;
    EntryInfo info{};
    // An empty path or a failed stat gives a stamp with exists false and every other field at its
    // default.
    if (path.empty() || StatPath(path, info) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = info.device;
    stamp.inode = info.inode;
    stamp.size = info.size;
    stamp.modifiedNs = info.modifiedNs;
    stamp.changedNs = info.changedNs;
    return stamp;
}

bool CopyRegularFile(const std::string& from, const std::string& to)
{
    ReadStatus status = ReadStatus::Ok;
    const int fd = OpenRegular(from, status);
    if (fd < 0)
        return false;
    // The copy goes through a temporary, so the target is replaced only once all of it is written;
    // the source descriptor is closed on every path.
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
            // End of file commits; a read error other than EINTR ends with copied false, and the
            // writer's destructor removes the temporary.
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
    EntryInfo info{};
    // The link itself is looked at, so a link whose target is gone still counts as existing.
    return StatEntry(path, info) == 0;
}

bool UnlinkFile(const std::string& path)
{
    return RemoveFile(path) == 0;
}

void SetFilesLog(FilesLog log)
{
    // A single global hook, read by RemoveStaleTemporaries; null turns the logging off.
    g_log = log;
}

} // namespace platform
