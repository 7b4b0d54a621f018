/*
 * Checks a wallet total against a price; a total equal to the price is enough.
 */
#include "game/core/shortage.h"

namespace tessaloom::game {

bool reportShortage(Game& game, Currency currency, int price)
{
    using enum DialogPage;
    // The pages must follow the order of Currency, whose number picks one.
    constexpr Numbered<DialogPage, currencyCount> pages{ShortOfZizod, ShortOfGold, ShortOfGems, ShortOfLife};
    if (game.state.wallet[currency] >= price) return false;
    game.dialog.open(pages[currency]);
    return true;
}

} // namespace tessaloom::game
