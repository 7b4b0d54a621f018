#pragma once

#include "game/core/game.h"
#include "game/dialogs/dialog_look.h"

// The dialog's pages on which the player types a coupon's code and learns what the server made of it.

namespace tessaloom::game {

struct CouponGift {
    Currency currency;
    int amount;
};

/// What a coupon is worth, in the order in which it is paid.
inline constexpr CouponGift couponGifts[] = {{Currency::Zizod, 50}, {Currency::Gem, 50}, {Currency::Gold, 1000}};

/// What a code may be made of: the digits, the letters, and the six signs between the two alphabets.
constexpr bool isCouponCharacter(char character)
{
    return (character >= 'A' && character <= 'z') || (character >= '0' && character <= '9');
}

void addCouponDialogBodies(DialogBodies& bodies);

void installCoupon(Game& game);

} // namespace tessaloom::game
