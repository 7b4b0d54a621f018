#pragma once

#include "game/data/state/deck.h"
#include "game/data/state/skills.h"

namespace tessaloom::game {

bool isEquipped(const BattleDeck& deck, Skill skill);
/// Whether every slot holds a skill, as a battle demands.
bool isComplete(const BattleDeck& deck);

/// Puts an entry into the first empty slot and returns that slot's number. A full deck drops its first skill, moves
/// the others up and takes the new one last.
int equip(BattleDeck& deck, const DeckEntry& entry);

/// Raises a skill by one level, to 1 if it is not learned yet, and renews the deck's copy of it. Returns the new
/// level; saving is up to the caller.
int raiseSkill(Skills& skills, BattleDeck& deck, Skill skill);

} // namespace tessaloom::game
