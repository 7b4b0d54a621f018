#pragma once

#include "game/data/damage_range.h"
#include "game/data/element.h"
#include "game/data/tables/lineups.h"

namespace tessaloom::game {

/// One monster of the coming or running battle.
struct MonsterSlot {
    int tqVexmireMonster = 0; ///< its number, or 0 in an empty slot
    int tqVexmireMonsterExp = 0;
    int tqVexmireMonsterVital = 0; ///< what it has left
    Element tqVexmireMonsterType = Element::None;
    DamageRange tqVexmireMonsterDamage;
};

struct Lineup {
    int tqVexmireMonsterNum = 0; ///< the monsters still alive
    Numbered<MonsterSlot, lineupSlotCount> slots;
};

} // namespace tessaloom::game
