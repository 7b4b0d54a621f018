#pragma once

#include "clip/symbol.h"

namespace tessaloom::game {

/// The bar along the top of the lobby: level, gems, gold and zizod.
clip::Symbol resourceBarLook();
/// The bar along its bottom: the five menu buttons.
clip::Symbol menuBarLook();

} // namespace tessaloom::game
