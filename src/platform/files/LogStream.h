#pragma once

#include <cstdio>
#include <ctime>

// Opens the log for writing, emptied. A link in its place is never followed
// (it could point at any file of the user's), and only a regular file is
// taken: opening a FIFO would block. Null when it cannot be opened.
std::FILE* OpenLogStream(const char* name);

// The UTC calendar time of a moment, for the log's stamps; false when the
// system cannot say it.
bool ToUtc(std::time_t moment, std::tm& utc);
