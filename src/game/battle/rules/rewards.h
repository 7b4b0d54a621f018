#pragma once

#include "game/data/state/choices.h"

namespace tessaloom::game {

/// How a battle went, as far as its rewards depend on it.
struct Outcome {
    bool isVictory = false;
    int monsterExp = 0; ///< of the monsters that were killed
    bool hasDoubleExp = false;
};

/// What clearing the last stage of an area or a floor adds to a victory.
inline constexpr int areaClearGems = 10;

struct Rewards {
    int exp = 0, gold = 0;
    MapPosition position; ///< where the player stands afterwards, on the battle's map
    int nextArea = 0;     ///< the area or floor that this battle opened, or 0

    bool operator==(const Rewards&) const = default;
};

Rewards rewardsOf(const Outcome& outcome, const BattleChoice& choice, MapPosition fought);

} // namespace tessaloom::game
