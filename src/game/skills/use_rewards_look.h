#pragma once

#include "game/ui/widgets.h"

namespace tessaloom::game {

/// A skill's progress clip lights n gems on its frame n + 1. Its gauge `mc_fill` is empty on frame 1, and full this
/// many frames later.
inline constexpr int useGaugeSteps = 20;

Symbol useRewardsLook();

} // namespace tessaloom::game
