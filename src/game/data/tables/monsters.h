#pragma once

#include "game/data/damage_range.h"
#include "game/data/element.h"
#include "game/data/language.h"

namespace tessaloom::game {

inline constexpr int monsterCount = 37;
/// The two monsters without an element, which turn up in every area.
inline constexpr int skeletonSoldier = 1;
inline constexpr int skeletonWarrior = 2;

struct MonsterRecord {
    Localized name;
    Element element = Element::None;
    int exp = 0; ///< what killing it gives
    int vital = 0;
    DamageRange damage;
};

/// The record of monster 1 to 37.
const MonsterRecord& monsterRecord(int monster);

} // namespace tessaloom::game
