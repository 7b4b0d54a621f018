#pragma once

#include "game/menu/menu_look.h"

namespace tessaloom::game {

/// A row's `mc_gauge` is empty on frame 1 and full on this one.
inline constexpr int missionGaugeFrames = 101;

MenuPageLook missionPageLook();

/// How the done tag lands on a row whose reward has just been taken.
clip::Motion stampDown();

} // namespace tessaloom::game
