#pragma once

#include <cstddef>
#include <string>
#include <vector>

class QFile;

// File access that keeps paths as the file system's bytes (a folder name that
// is not valid UTF-8 still works), never blocks on a FIFO or device, and never
// writes through a symbolic link.
namespace platform
{

// Builds a file beside its target and puts it in place only once every write,
// the flush to disk and the close have succeeded. Until Commit the target is
// untouched; a writer destroyed without a successful Commit removes its
// temporary file. On Linux the temporary stays locked (flock) from its
// creation to the rename, so that another copy's sweep leaves it alone.
class AtomicFileWriter final
{
public:
    explicit AtomicFileWriter(std::string path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    bool Open();
    bool Write(const char* data, std::size_t size);
    bool Commit();

    // The system's reason for the first failure, empty while all went well.
    const std::string& Error() const { return m_strError; }

private:
    bool Fail(int error);
    void Discard();

    std::string m_strPath;
    std::string m_strTemporary;
    std::string m_strError;
    int m_nFd = -1;
    bool m_bFailed = false;
};

// Every temporary file of the writer is named this and six random letters or
// digits, in its target's folder, so leftovers of a killed run can be told
// from the user's files. Older runs put the target's name in front of it.
constexpr const char* kTemporaryMarker = ".kindrest-tmp-";

// True for the writer's temporary names, in both forms: the marker and six
// letters or digits at the end.
bool IsTemporaryName(const std::string& name);

bool WriteFileAtomically(const std::string& path, const std::string& bytes,
                         std::string* error = nullptr);

// Removes the writer's leftover temporary files from a folder, each with a
// line to the files' log (SetFilesLog); a temporary that a running writer
// still holds stays. Returns how many were removed.
int RemoveStaleTemporaries(const std::string& directory);

// Tests only: the flush to disk the writer calls (null: the system's).
void SetSyncForTesting(int (*sync)(int));

enum class ReadStatus
{
    Ok,
    Missing,    // nothing there, or it cannot be opened
    NotRegular, // a folder, FIFO, socket or device
    TooLarge,
    Failed, // a read error
};
const char* DescribeReadStatus(ReadStatus status);

// Reads a whole regular file of at most maxBytes bytes.
ReadStatus ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& bytes);
// Reads no more than the first prefixBytes of a regular file of at most
// maxBytes bytes; complete tells whether that was the whole file.
ReadStatus ReadRegularFilePrefix(const std::string& path, std::size_t maxBytes,
                                 std::size_t prefixBytes, std::string& bytes, bool& complete);

// Opens a regular file for reading, without blocking on anything else.
bool OpenRegularFile(QFile& file, const std::string& path);

// The size of a regular file, or -1 for anything else.
long long RegularFileSize(const std::string& path);

// What tells one state of a file from another without reading it: a file
// replaced, rewritten or removed since gets another stamp.
struct FileStamp
{
    bool exists = false;
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = 0;
    long long modifiedNs = 0;
    long long changedNs = 0;

    bool operator==(const FileStamp& other) const
    {
        return exists == other.exists && device == other.device && inode == other.inode &&
               size == other.size && modifiedNs == other.modifiedNs && changedNs == other.changedNs;
    }
    bool operator!=(const FileStamp& other) const { return !(*this == other); }
};

// The stamp of what path names now (a link followed); exists false when
// nothing can be found there.
FileStamp StampOf(const std::string& path);

// Copies a regular file through an atomic write, a piece at a time, so a
// file of any size costs little memory.
bool CopyRegularFile(const std::string& from, const std::string& to);

// True when any directory entry stands at path, a dangling link included.
bool EntryExists(const std::string& path);

// The names in a folder (without "." and ".."), in the order the file system
// gives them.
std::vector<std::string> ListDirectory(const std::string& directory);

// Removes the file at path; false with errno telling why.
bool UnlinkFile(const std::string& path);

// Text with LF line ends made into the lines of a text file of this system:
// unchanged on Linux, CR LF on Windows.
void ToSystemLineEnds(std::string& text);

// Where the file services write a line about what they did unasked (a stale
// temporary removed): the program's log, once the program gives it; until
// then, and with null, nowhere.
using FilesLog = void (*)(const std::string& line);
void SetFilesLog(FilesLog log);

} // namespace platform
