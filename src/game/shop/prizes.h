#pragma once

#include "game/data/currency.h"
#include "game/data/random.h"
#include "game/data/state/skills.h"

#include <variant>

// The odds of the drawing.

namespace tessaloom::game {

/// Gold or gems.
struct CurrencyPrize {
    Currency currency;
    int amount;
};

/// A new special skill, at level 1, or the next level of a learned skill.
struct SkillPrize {
    Skill skill;
    int level;
};

using Prize = std::variant<CurrencyPrize, SkillPrize>;

/// The prize of one drawing, paid with gold or with zizod, for a player with these skills.
Prize rollPrize(Currency paidWith, const Skills& skills, Random& random);

} // namespace tessaloom::game
