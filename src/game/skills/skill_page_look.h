#pragma once

#include "game/ui/widgets.h"

namespace tessaloom::game {

/// The frames of `mc_skillbuttonclip`.
enum class TrainFrame { Disabled = 1, Enabled };

/// A highlight that no longer marks the skill on the card.
inline constexpr clip::Pose earlierHighlight{.opacity = 0.25F};

Symbol skillPageLook();

} // namespace tessaloom::game
