#pragma once

#include <functional>

namespace platform
{

// Gives memory the allocator keeps after big blocks were freed back to the
// system. After a reminder over a photo, glibc would otherwise keep its
// decode buffers' worth resident for good: freeing them raised its threshold
// for mapping big blocks, so later ones come from the heap and stay.
void ReturnFreedMemory();

// Puts another action in the allocator's trim's place (a test counts the
// calls); an empty one brings the trim back.
void SetFreedMemoryReturner(std::function<void()> returner);

} // namespace platform
