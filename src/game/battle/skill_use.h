#pragma once

#include "game/data/skill.h"

namespace tessaloom::game {

struct Game;

/// Counts one use of a skill, and asks for its achievement on the hundredth. It saves nothing.
void usedPieceSkill(Game& game, Skill skill);

} // namespace tessaloom::game
