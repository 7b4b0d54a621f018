#pragma once

#include "game/data/state/deck.h"
#include "game/data/state/lineup.h"
#include "game/data/state/progress.h"

namespace tessaloom::game {

/// The monsters of a stage in their slots, at full vital.
Lineup lineupOf(GameType map, MapPosition position);

/// The action points for a battle on a map, against monsters with this much vital between them.
int actionPointProc(int totalVital, const BattleDeck& deck, GameType map, const Progress& progress);

} // namespace tessaloom::game
