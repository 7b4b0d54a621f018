/*
 * Answers questions about a battle deck and changes it in place, leaving the saving to the caller.
 */
#include "game/skills/deck_rules.h"

#include <algorithm>

namespace tessaloom::game {
namespace {

bool isEmpty(const DeckEntry& entry)
{
    return !entry.skill;
}

} // namespace

bool isEquipped(const BattleDeck& deck, Skill skill)
{
    return std::ranges::find(deck, skill, &DeckEntry::skill) != deck.end();
}

bool isComplete(const BattleDeck& deck)
{
    return std::ranges::none_of(deck, isEmpty);
}

int equip(BattleDeck& deck, const DeckEntry& entry)
{
    auto slot = std::ranges::find_if(deck, isEmpty);
    // shift_left returns the end of the moved entries, which is the last slot, so the number
    // returned below is then the deck's size.
    if (slot == deck.end()) slot = std::shift_left(deck.begin(), deck.end(), 1);
    *slot = entry;
    return static_cast<int>(slot - deck.begin()) + 1;
}

int raiseSkill(Skills& skills, BattleDeck& deck, Skill skill)
{
    // At the top level the skill stays as it is and that level is returned.
    const int level = std::min(skills.level(skill) + 1, maxSkillLevel);
    skills.skillHaveArray[skill] = level;
    if (const auto slot = std::ranges::find(deck, skill, &DeckEntry::skill); slot != deck.end())
        *slot = DeckEntry::of(skill, level);
    return level;
}

} // namespace tessaloom::game
