/*
 * Writes time-stamped lines to one log file, which is opened on the first line and shared through
 * theLogFile.
 */
#include "support/LogFile.h"

#include <cstdio>
#include <ctime>

namespace
{
// Holds the UTC stamp, 17 characters plus the terminator; each call overwrites what the last one
// returned.
char g_timeStamp[34];
}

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
        Stream = std::make_unique<std::ofstream>(kFileName, std::ios::out | std::ios::trunc);
        if (!Stream->good())
        {
            // A failed open is never retried, and every later line is dropped.
            State = OpenFailed;
            return;
        }
        State = Opened;
    }
    if (State == OpenFailed)
        return;

    char message[kMessageBufferSize];
    const int needed = std::vsnprintf(message, sizeof message, format, args);
    // needed is the full length without the terminator, so a value equal to the buffer size means
    // the text was cut.
    if (needed < 0 || needed >= kMessageBufferSize)
        return; // never write a cut message

    const char* stamp = GetTimeStamp();
    *Stream << (stamp ? stamp : "Get Timer Error") << ':' << message << '\n';
    Stream->flush();
}

void WriteLog(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    theLogFile.WriteV(format, args);
    va_end(args);
}
