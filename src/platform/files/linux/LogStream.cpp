/*
 * Opens the log on Linux and converts times to UTC with gmtime_r.
 */
#include "platform/files/LogStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::FILE* OpenLogStream(const char* name)
{
    const int fd = ::open(name, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return nullptr;
    struct stat info
    {
    };
    std::FILE* stream = nullptr;
    // Emptied only once the descriptor proves to be a regular file, not by O_TRUNC at open.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::ftruncate(fd, 0) == 0)
        stream = ::fdopen(fd, "w");
    // A failed check or fdopen closes the descriptor here.
    if (stream == nullptr)
        ::close(fd);
    return stream;
}

bool ToUtc(std::time_t moment, std::tm& utc)
{
    return gmtime_r(&moment, &utc) != nullptr;
}
