#pragma once

#include "game/ui/widgets.h"

// The hero and the monsters. A figure's own frames keep the battle's time; its scripts set the body acting, which may
// go on past a segment's end, so that every blow lands just as its damage is dealt.

namespace tessaloom::game {

/// The star of the hero's raised staff, from the middle of the figure.
inline constexpr Point raisedStaff{36, -40};

Symbol heroLook();
Symbol monsterLook();

/// The hero's missile gathers at the staff, and strikes the monster at this point on the turn's first tick.
clip::Motion missileFlight(Point target);

/// The ring at the feet of the monster under attack, and the arrow over its head.
Symbol targetRingLook();
Symbol targetArrowLook();

} // namespace tessaloom::game
