#pragma once

#include "game/ui/widgets.h"

namespace tessaloom::game {

/// The frames of `mc_gachadpclip` that play while a prize is drawn. One frame for each prize follows them.
inline constexpr int firstDrawFrame = 2, lastDrawFrame = 100;

/// The labels of the two currencies' prize frames. A skill's is its code.
inline constexpr std::string_view goldPrizeLabel = "gold", gemPrizeLabel = "gem";

/// The drawing's tab, in stage units.
Symbol drawingLook();

} // namespace tessaloom::game
