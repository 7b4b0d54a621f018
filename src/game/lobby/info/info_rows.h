#pragma once

#include "game/ui/widgets.h"

namespace tessaloom::game {

/// Adds the card of one row of the my-info page, with an icon at its left. Gives the room beside the icon.
clip::Rect addInfoRow(Symbol& view, clip::Rect row, const std::string& icon);
TextStyle infoCaptionStyle();

} // namespace tessaloom::game
