#pragma once

#include "game/ui/widgets.h"

// The gauges, the reset button and the item slots. Each that has a gain segment shows the amount in `txt_gain`.

namespace tessaloom::game {

Symbol vitalGaugeLook();
Symbol actionPointGaugeLook();
Symbol monsterGaugeLook();

/// Moves the bar of a gauge this wide to a share of its length, from 0 to 1. What it lost lingers for a moment.
void fillGauge(clip::Clip& gauge, float width, float share);

/// Its origin is its top left corner.
Symbol resetButtonLook();
Symbol itemSlotLook();
/// A monster's element, on the frame after its number.
Symbol elementMarkLook();

} // namespace tessaloom::game
