#include "platform/files/LogStream.h"

#include <share.h>

// Shared, so that the user can read the log while the program writes it.
std::FILE* OpenLogStream(const char* name)
{
    return _fsopen(name, "w", _SH_DENYNO);
}

bool ToUtc(std::time_t moment, std::tm& utc)
{
    return gmtime_s(&utc, &moment) == 0;
}
