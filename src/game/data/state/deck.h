#pragma once

#include "game/data/skill.h"

#include <vector>

namespace tessaloom::game {

inline constexpr int deckSlotCount = 6;

/// One slot of the deck. Level and damage are copies, which training an equipped skill must renew.
struct DeckEntry {
    std::optional<Skill> skill; ///< nothing in an empty slot
    int level = 0;
    DamageRange damage;

    /// A slot that holds the skill at a level from 1 to 10.
    static DeckEntry of(Skill skill, int level) { return {skill, level, skill.damage(level)}; }

    bool operator==(const DeckEntry&) const = default;
};

/// Slot n is entry n - 1. The random special skill of a battle item is a seventh entry for the length of one battle.
using BattleDeck = std::vector<DeckEntry>;

/// The six skills that a new player has, at level 1.
BattleDeck startingDeck();

} // namespace tessaloom::game
