#pragma once

#include <malloc.h>

namespace tessaloom::desktop {

/// Keeps the heap from holding on to megabytes between screens: the rasterising threads share one, and the large
/// bitmaps that come and go lie outside it. Call it before any thread starts.
inline void shareOneHeap()
{
#ifdef M_ARENA_MAX
    constexpr int largeBytes = 256 * 1024;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, largeBytes);
#endif
}

} // namespace tessaloom::desktop
