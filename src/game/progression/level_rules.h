#pragma once

#include "game/data/skill.h"

#include <string>
#include <vector>

// What a level brings. The level-up page is drawn from the same rules that pay it.

namespace tessaloom::game {

/// The board resets that a battle starts with.
int skillResetCount(int level);
/// The gold paid for reaching a level.
int levelUpGold(int level);
/// The normal skills that become learnable at exactly this level.
std::vector<Skill> skillsUnlockedAt(int level);

/// The label of a level's frame in `mc_levelupclip`.
std::string levelLabel(int level);

} // namespace tessaloom::game
