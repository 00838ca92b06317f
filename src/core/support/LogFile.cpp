/*
 * Keeps one process-wide log pointer that WriteLog forwards to, and a LogFile that opens its
 * stream on the first line, then stamps, writes and flushes each message. SetProcessLog also
 * routes the platform file services' lines into the same log.
 */
#include "core/support/LogFile.h"

#include "platform/files/Files.h"
#include "platform/files/LogStream.h"

#include <cstdio>
#include <ctime>

namespace
{
char g_timeStamp[34];
LogFile* g_pProcessLog = nullptr;

// The file services' own lines go into the process log too.
void WriteFilesLine(const std::string& line)
{
    // The line is passed through "%s", so a percent sign in it is written as it stands.
    WriteLog("%s", line.c_str());
}
} // namespace

const char* GetTimeStamp()
{
    const std::time_t now = std::time(nullptr);
    if (now == static_cast<std::time_t>(-1))
        return nullptr;
    std::tm utc{};
    if (!ToUtc(now, utc))
        return nullptr;
    // tm_year counts from 1900 and tm_mon from 0, hence the additions.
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
            // OpenFailed stays set, so later lines return at once and no reopen is tried.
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
    // Flushing after each line keeps what was logged on disk if the process ends abruptly.
    std::fflush(Stream.get());
}

void SetProcessLog(LogFile* log)
{
    g_pProcessLog = log;
    // The file services get a log hook only while a log is set; clearing it detaches them too.
    platform::SetFilesLog(log != nullptr ? &WriteFilesLine : nullptr);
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
    // vsnprintf returns the length it needed without the terminator, so 990 characters need 991
    // bytes and are dropped, while 989 fit.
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
