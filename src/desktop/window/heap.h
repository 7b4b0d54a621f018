#pragma once

#include <malloc.h>

namespace tessaloom::desktop {

/// With a heap each, the rasterising threads would hold on to megabytes between screens. Call it before any starts.
inline void shareOneHeap()
{
#ifdef M_ARENA_MAX
    mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace tessaloom::desktop
