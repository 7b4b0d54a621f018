#pragma once

#include "game/ui/widgets.h"

namespace tessaloom::game {

// A skill's progress clip lights n gems on its frame n + 1, and holds the progress bar `mc_fill`.

/// The progress clip of a skill that the player has yet to get.
inline constexpr clip::Pose unlistedProgress{.opacity = 0.35F};

Symbol useRewardsLook();

} // namespace tessaloom::game
