/*
 * Composes the small pictures that present goods: a price beside its currency's icon, and an
 * entry's picture with, for packs, the amount below.
 */
#include "game/shop/goods_look.h"

namespace tessaloom::game {

Symbol priceTag(Currency currency, int price)
{
    Symbol tag;
    tag.add(kit("gauge", {88, 26})).at(3, 0);
    tag.add(currencyIcon(currency, 30)).at(-32, 0);
    tag.add(text({58, 24}, plain(17), std::to_string(price))).at(12, 0);
    return tag;
}

Symbol wareLook(const Shelf& shelf, int number, float side)
{
    Symbol look;
    look.add(picture(shelf.picture(number), side));
    // The amount's middle lies 10 below the picture's lower edge.
    if (shelf.packsOf)
        look.add(text({120, 32}, outlined(24, palette::highlight), std::to_string(shelf.entry(number).amount)))
            .at(0, side / 2 + 10);
    return look;
}

} // namespace tessaloom::game
