#pragma once

#include "clip/motion.h"

// The few ways in which things move, so that all screens move alike. Times are in frames.

namespace tessaloom::game {

/// Swells into place, as a popup does. It can be touched from its first frame.
clip::Motion popIn(int delay = 0);
clip::Motion fadeIn(int length, int delay = 0);
/// Jumps in size and settles: the answer to a change.
clip::Motion bump(float scale = 1.3F);

// These never end, and a screen that shows one is redrawn every frame. Keep them for what asks to be touched or
// is alive, and off the pages where a player may linger.

clip::Motion bob(float height, int period);
clip::Motion pulse(float scale, int period);
/// The idle of a figure; give the figure a pivot at its feet.
clip::Motion breathe(int period);
clip::Motion spin(int period);

/// A looping motion that comes to rest after some rounds.
clip::Motion times(int rounds, const clip::Motion& motion);

} // namespace tessaloom::game
