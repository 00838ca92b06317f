#include "platform/services/GraphicalSession.h"

namespace platform
{

// A desktop is always there to show windows on.
bool IsGraphicalSessionReachable()
{
    return true;
}

} // namespace platform
