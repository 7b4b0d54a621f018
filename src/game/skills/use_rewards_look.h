#pragma once

#include "game/ui/widgets.h"

namespace tessaloom::game {

/// A skill's progress clip lights n gems on its frame n + 1. Its gauge `mc_fill` is empty on frame 1, and full this
/// many frames later.
inline constexpr int useGaugeSteps = 20;

/// The progress clip of a skill that the player has yet to get.
inline constexpr clip::Pose unlistedProgress{.opacity = 0.35F};

Symbol useRewardsLook();

} // namespace tessaloom::game
