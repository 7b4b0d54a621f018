#pragma once

#include "game/battle/battle_state.h"

namespace tessaloom::game {

/// Takes the action point that a move costs. The last one brings the revival, or else the gauge runs out.
void actionPointMinus(Battle& battle);

/// Strikes the hero and shows the caption over the figure. A mortal blow brings the revival, or else the hero dies.
void hurtHero(Battle& battle, int damage, std::string_view caption);
/// The monsters' blow, which the complete defence may turn away.
void characterVitalMinus(Battle& battle, int damage);

} // namespace tessaloom::game
