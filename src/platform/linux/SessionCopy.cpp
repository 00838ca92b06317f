#include "platform/services/SessionCopy.h"

namespace platform
{

// The session bus's one-copy name settles it on Linux.
struct SessionCopy::Handle
{
};

SessionCopy::SessionCopy() = default;

SessionCopy::~SessionCopy() = default;

SessionCopy::Claim SessionCopy::Take()
{
    return Claim::Unguarded;
}

} // namespace platform
