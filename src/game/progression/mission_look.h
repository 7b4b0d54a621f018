#pragma once

#include "clip/symbol.h"

namespace tessaloom::game {

clip::Symbol missionPageLook();

/// How the done tag lands on a row whose reward has just been taken.
clip::Motion stampDown();

} // namespace tessaloom::game
