#pragma once

#include "game/battle/battle_state.h"

namespace tessaloom::game {

/// Hands the dialog the page that asks whether to leave a battle.
void installBattle(Battle& battle);

/// Starts the prepared battle. From here on it runs on touches, the turn timer and its clips' frames.
void battleStep(Battle& battle);

/// The back key on the battle step. False when there is nothing to go back to.
bool backInBattle(Game& game);

/// Starts the music again if a battle runs, for an app that comes back to the foreground.
void resumeBattleMusic(Battle& battle);

} // namespace tessaloom::game
