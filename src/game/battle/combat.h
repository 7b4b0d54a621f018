#pragma once

#include "game/battle/battle_state.h"

namespace tessaloom::game {

/// Makes the turn timer, which a cleared line starts, and lets the deaths and the empty gauge end the battle.
void wireCombat(Battle& battle);

} // namespace tessaloom::game
