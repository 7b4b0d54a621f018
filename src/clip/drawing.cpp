/*
 * Reads the size of whichever kind a graphic holds.
 */
#include "clip/drawing.h"

namespace tessaloom::clip {

Size sizeOf(const Graphic& graphic)
{
    return std::visit([](const auto& kind) { return kind.size; }, graphic);
}

} // namespace tessaloom::clip
