#pragma once

#include "clip/symbol.h"

namespace tessaloom::game {

/// The look of the whole game: one frame for each step, and over all of them the popups.
clip::Symbol rootLook();

} // namespace tessaloom::game
