#pragma once

#include "clip/symbol.h"

// Two transitions in which a hundred tiles turn over, in ten waves from the stage's top left corner.

namespace tessaloom::game {

/// Starts with the stage covered, and uncovers it in 40 frames.
clip::Symbol tileWipeLong(clip::Color color);
/// Covers the stage in 36 frames, and leaves it so.
clip::Symbol tileWipeShort(clip::Color color);

} // namespace tessaloom::game
