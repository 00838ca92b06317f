#include "platform/services/Memory.h"

// Any C library header says which C library this is.
#include <cstdlib>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform
{
namespace
{
std::function<void()>& Returner()
{
    static std::function<void()> returner;
    return returner;
}
} // namespace

void ReturnFreedMemory()
{
    if (Returner())
    {
        Returner()();
        return;
    }
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void SetFreedMemoryReturner(std::function<void()> returner)
{
    Returner() = std::move(returner);
}

} // namespace platform
