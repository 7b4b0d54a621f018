#pragma once

#include "game/data/map_position.h"

#include <vector>

namespace tessaloom::game {

inline constexpr int lineupSlotCount = 4;

/// The numbers of a stage's one to four monsters, in slot order.
using StageLineup = std::vector<int>;

/// The monsters of a stage. A position that is no stage of the map throws std::out_of_range.
StageLineup stageLineup(GameType map, MapPosition position);

} // namespace tessaloom::game
