#pragma once

#include "game/data/language.h"
#include "game/data/map_position.h"

namespace tessaloom::game {

/// The name of area 1 to 15, or of dungeon floor 1 to 5.
const Localized& areaName(GameType map, int area);

} // namespace tessaloom::game
