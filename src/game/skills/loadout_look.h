#pragma once

#include "game/data/skill.h"
#include "game/ui/widgets.h"

namespace tessaloom::game {

/// The frames of `btn_start`: at rest, the first of its animation, and the one on which the battle is called for.
inline constexpr int startRestFrame = 1, startPressedFrame = 2, startCallFrame = 15;
/// The first frame of the animation of `mc_equipskilltext`, which asks for a full deck.
inline constexpr int noticeAlarmFrame = 2;

Symbol loadoutLook();

/// The way of `mc_flight` from a skill's place in the book to slot 1 to 6 of the deck, where it vanishes.
clip::Motion flightToDeck(Skill skill, int slot);
/// How a slot of the deck waits for that flight and takes it in.
clip::Motion landingInDeck();

} // namespace tessaloom::game
