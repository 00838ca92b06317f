#pragma once

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The process-wide event log "Restwatch.log" in the current working directory.
// Opened by the first line of a run (which empties it), flushed after every line.
class LogFile final
{
public:
    enum LogState
    {
        NotOpened = 0,
        Opened = 1,
        OpenFailed = 2,
    };

    LogFile() = default;
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    void WriteV(const char* format, va_list args);

    struct CloseStream
    {
        void operator()(std::FILE* stream) const { std::fclose(stream); }
    };

    LogState State = NotOpened;
    std::unique_ptr<std::FILE, CloseStream> Stream;

    static constexpr const char* kFileName = "Restwatch.log";
    // A message needs fewer bytes than this, or it is dropped whole.
    static constexpr int kMessageBufferSize = 990;
};

// The log WriteLog writes to, as the start-up code (or a test) set it; with
// none set, lines go nowhere. The caller keeps it alive until it sets another.
void SetProcessLog(LogFile* log);

// Appends one time-stamped line to the process-wide log.
void WriteLog(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// WriteLog with its arguments in a list.
void WriteLogV(const char* format, va_list args);

// A message formatted now, to be logged (and stamped) later; none when
// WriteLog would drop it as too long.
std::optional<std::string> FormatLogMessage(const char* format, va_list args);

// Writes lines that were held back, in order.
void WriteHeldLogLines(const std::vector<std::string>& lines);

// Current UTC time as "yyyymmdd hh:mm:ss" in one shared buffer, or null when
// the clock cannot be read. Overwritten by every call.
const char* GetTimeStamp();
