#pragma once

#include "game/shop/goods.h"
#include "game/ui/widgets.h"

namespace tessaloom::game {

Symbol priceTag(Currency currency, int price);

/// An entry's picture, centred on its origin. A pack's says how much it holds.
Symbol wareLook(const Shelf& shelf, int number, float side);

} // namespace tessaloom::game
