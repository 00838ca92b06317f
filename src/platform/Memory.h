#pragma once

namespace platform
{

// Gives memory the allocator keeps after big blocks were freed back to the
// system. After a reminder over a photo, glibc would otherwise keep its
// decode buffers' worth resident for good: freeing them raised its threshold
// for mapping big blocks, so later ones come from the heap and stay.
void ReturnFreedMemory();

} // namespace platform
