#pragma once

#include "clip/symbol.h"

namespace tessaloom::game {

/// The look of the whole game: one frame for each step, and over all of them the popups.
clip::Symbol rootLook();
/// The pictures that take longer than a frame to draw, which a platform does well to have ready.
std::vector<clip::Picture> slowPictures();

} // namespace tessaloom::game
