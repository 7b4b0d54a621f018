#pragma once

#include "game/data/skill.h"

// The page on which the player browses the skills of the eight elements, and picks one to learn or train.

namespace tessaloom::game {

struct Game;

void installSkillPage(Game& game);

/// Selects a skill on the skill page without moving a highlight. A learnable one asks at once to be learned.
void skillInfoView(Game& game, Skill skill);

} // namespace tessaloom::game
