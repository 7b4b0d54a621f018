#pragma once

#include "game/ui/widgets.h"

namespace tessaloom::game {

/// The plate under a skill's level, for one who places the number apart from it.
clip::Picture levelPlate(float height);
clip::TextBlock levelNumber(float height);

/// A small plate that shows a skill's level in its field `txt_num`.
Symbol levelBadge(float height = 24);

} // namespace tessaloom::game
