#pragma once

#include "game/battle/battle_state.h"

namespace tessaloom::game {

// Each of these brings a number, and the gauge under it, up to date.

void showVital(Battle& battle);
void showActionPoints(Battle& battle);
void showResets(Battle& battle);
void showMonsterVital(Battle& battle, int slot);

/// Takes away the gauge, the number and the element mark of a slot that is empty or whose monster fell.
void hideMonsterVital(Battle& battle, int slot);
/// Plays the gain segment of a gauge or of the reset button.
void showGain(Clip& clip, int amount);

} // namespace tessaloom::game
