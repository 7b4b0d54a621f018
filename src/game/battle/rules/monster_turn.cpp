/*
 * Searches the lineup for the slots whose monsters may act specially in a turn, with no result
 * when none fits.
 */
#include "game/battle/rules/monster_turn.h"

#include "game/data/tables/monsters.h"

namespace tessaloom::game {

std::optional<int> flippingSlot(const Lineup& lineup)
{
    for (int slot = 1; slot <= lineupSlotCount; ++slot) {
        const int monster = lineup.slots[slot].tqVexmireMonster;
        if (monster == skeletonSoldier || monster == skeletonWarrior) return slot;
    }
    return std::nullopt;
}

std::optional<int> castingSlot(const Lineup& lineup, GameType map, int stage)
{
    // True at the middle and the end of an area: with 10 stages, at 5 and 10.
    const bool isBossStage = stage % (sizeOf(map).stages / 2) == 0;
    if (!isBossStage) return std::nullopt;
    // Stops before slot 1, so a lone monster there never casts.
    for (int slot = lineupSlotCount; slot > 1; --slot)
        if (lineup.slots[slot].tqVexmireMonster > 0) return slot;
    return std::nullopt;
}

} // namespace tessaloom::game
