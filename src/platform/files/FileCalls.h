#pragma once

#include <cstddef>
#include <string>

// The system calls under the file services, which each system answers in
// its own way (linux/FileCalls.cpp, windows/FileCalls.cpp); Files.cpp builds
// on them alone. Descriptors are the C library's, paths the file system's
// bytes; failures set errno.
namespace platform::files
{

// What a stat tells of an entry.
struct EntryInfo
{
    bool regular = false;
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = 0;
    long long modifiedNs = 0;
    long long changedNs = 0;
};

// A new file, never an existing one, for writing.
int OpenForWriting(const std::string& path);
int OpenForReading(const std::string& path);
long long WriteSome(int fd, const char* data, std::size_t size);
long long ReadSome(int fd, char* data, std::size_t size);
// The flush to disk, through the hook SetSyncForTesting sets.
int SyncFile(int fd);
int CloseFile(int fd);
int RemoveFile(const std::string& path);
// Closes and removes a temporary in the order the system needs.
void RemoveOpenFile(int fd, const std::string& path);
int RenameReplacing(const std::string& from, const std::string& to);

// What path names, a link followed; the link itself; an open file.
int StatPath(const std::string& path, EntryInfo& info);
int StatEntry(const std::string& path, EntryInfo& info);
int StatOpen(int fd, EntryInfo& info);

// The folder part of a path, with its separator; empty for a bare name.
std::string FolderOf(const std::string& path);

// Takes a temporary just made at path for the writer; false when it is not
// its own after all (the file is then closed, and removed if still named
// so), and the writer tries another name.
bool ClaimNewTemporary(int fd, const std::string& path);
// Gives the new file the permissions of the regular file it replaces.
void KeepPermissionsOf(int fd, const std::string& target);
// What keeps the writer's claim past the checked close until the rename:
// a descriptor to close after it, or -1 where nothing needs keeping. False
// with errno on failure.
bool HoldPastClose(int fd, int& holder);
// Removes a temporary that no running writer holds.
bool RemoveUnheldTemporary(const std::string& path);

} // namespace platform::files
