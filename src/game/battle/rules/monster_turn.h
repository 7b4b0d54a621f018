#pragma once

#include "game/data/state/lineup.h"

#include <optional>

namespace tessaloom::game {

/// The slot of the one skeleton that may knock a piece off the board this turn.
std::optional<int> flippingSlot(const Lineup& lineup);

/// The slot of the monster that may cast dark magic this turn: on a boss stage the hindmost, but never the first.
std::optional<int> castingSlot(const Lineup& lineup, GameType map, int stage);

} // namespace tessaloom::game
