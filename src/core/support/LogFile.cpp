#include "core/support/LogFile.h"

#include <cstdio>
#include <ctime>

#if defined(_WIN32)
#include <share.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{
char g_timeStamp[34];
LogFile* g_pProcessLog = nullptr;

// Opens the log for writing, emptied. A link in its place is never followed
// (it could point at any file of the user's), and only a regular file is
// taken: opening a FIFO would block.
std::FILE* OpenLogStream(const char* name)
{
#if defined(_WIN32)
    return _fsopen(name, "w", _SH_DENYNO);
#else
    const int fd = ::open(name, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return nullptr;
    struct stat info
    {
    };
    std::FILE* stream = nullptr;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::ftruncate(fd, 0) == 0)
        stream = ::fdopen(fd, "w");
    if (stream == nullptr)
        ::close(fd);
    return stream;
#endif
}
} // namespace

const char* GetTimeStamp()
{
    const std::time_t now = std::time(nullptr);
    if (now == static_cast<std::time_t>(-1))
        return nullptr;
    std::tm utc{};
#if defined(_WIN32)
    if (gmtime_s(&utc, &now) != 0)
        return nullptr;
#else
    if (gmtime_r(&now, &utc) == nullptr)
        return nullptr;
#endif
    std::snprintf(g_timeStamp, sizeof g_timeStamp, "%04d%02d%02d %02d:%02d:%02d",
                  utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min,
                  utc.tm_sec);
    return g_timeStamp;
}

void LogFile::WriteV(const char* format, va_list args)
{
    if (State == NotOpened)
    {
        // Truncating on the first line keeps the file to this run's lines only.
        Stream.reset(OpenLogStream(kFileName));
        if (!Stream)
        {
            State = OpenFailed;
            return;
        }
        State = Opened;
    }
    if (State == OpenFailed)
        return;

    const std::optional<std::string> message = FormatLogMessage(format, args);
    if (!message)
        return; // never write a cut message

    const char* stamp = GetTimeStamp();
    std::fprintf(Stream.get(), "%s:%s\n", stamp ? stamp : "Get Timer Error", message->c_str());
    std::fflush(Stream.get());
}

void SetProcessLog(LogFile* log)
{
    g_pProcessLog = log;
}

void WriteLogV(const char* format, va_list args)
{
    if (g_pProcessLog != nullptr)
        g_pProcessLog->WriteV(format, args);
}

void WriteLog(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    WriteLogV(format, args);
    va_end(args);
}

std::optional<std::string> FormatLogMessage(const char* format, va_list args)
{
    char message[LogFile::kMessageBufferSize];
    const int needed = std::vsnprintf(message, sizeof message, format, args);
    if (needed < 0 || needed >= LogFile::kMessageBufferSize)
        return std::nullopt;
    return std::string(message, static_cast<std::size_t>(needed));
}

void WriteHeldLogLines(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        WriteLog("%s", line.c_str());
}
