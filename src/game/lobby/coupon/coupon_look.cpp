/*
 * Builds the bodies of the coupon dialog's pages: the entry field with the trade below it, three
 * refusals that differ in page and sign, and the reward cards. The trade and the cards both run
 * through couponGifts, so a changed gift shows up in both. The names of the field and its frame
 * are those that the coupon's handlers look up.
 */
#include "game/lobby/coupon/coupon.h"
#include "game/ui/motions.h"
#include "game/ui/row.h"

namespace tessaloom::game {
namespace {

/// The field, and under it what a coupon is traded for.
DialogBody entryBody()
{
    constexpr clip::Rect field{112, 366, 250, 30};
    // The stage point that becomes the body's origin. The field's centre at y 381 thus lands at
    // 381 - 417 = -36 in the body, above the trade row at 28.
    constexpr Point bodyOnStage{240, 417};
    constexpr float tradeY = 28;
    // The field stands by its top left corner, in the units of the stage.
    Symbol entry;
    entry.add("mc_fieldframe", kit("field", {280, 46})).at(stageCentre.x, field.centre().y);
    // Half the size to the left and up is the text's top left corner, so that corner is what
    // stands at field.left and field.top.
    entry.add("nameText", text(field.size(), plain(20, palette::brown)))
        .pivot(-field.width / 2, -field.height / 2)
        .at(field.left, field.top)
        .input(isCouponCharacter);

    Symbol body;
    body.add(std::move(entry)).pivot(bodyOnStage.x, bodyOnStage.y);
    body.add(picture("icons/coupon", 52)).at(-110, tradeY);
    body.add(picture("icons/arrow", 28)).at(-56, tradeY);
    // The gifts follow the coupon and the arrow at x 0, 54 and 108.
    for (float x = 0; const CouponGift& gift : couponGifts) {
        body.add(currencyIcon(gift.currency, 44)).at(x, tradeY);
        x += 54;
    }
    return {DialogPage::CouponEntry, 116, std::move(body)};
}

/// A coupon that shakes its head, with a sign of what is wrong with it.
DialogBody refusalBody(DialogPage page, const std::string& sign)
{
    // One shake starts and ends upright, so two in a row join without a jump and take 16 frames.
    const clip::Motion shake{{{0, {}}, {2, {.rotation = -9}}, {6, {.rotation = 9}}, {8, {}}}};
    Symbol body;
    body.add(picture("icons/coupon", 96)).motion(times(2, shake));
    body.add(picture(sign, 44)).at(36, 20).motion(popIn(6));
    return {page, 92, std::move(body)};
}

DialogBody rewardBody()
{
    constexpr float pitch = 120;
    Symbol body;
    for (int index = 0; const CouponGift& gift : couponGifts) {
        Symbol card;
        card.add(kit("card_selected", {110, 124}));
        card.add(picture("effects/glow", 100)).at(0, -16);
        card.add(currencyIcon(gift.currency, 64)).at(0, -16);
        card.add(text({90, 34}, outlined(26), std::to_string(gift.amount))).at(0, 36);
        // The cards pop in one after another, at 3, 7 and 11. They are 110 wide, so a pitch of 120
        // leaves 10 between them.
        body.add(std::move(card)).at(inRow(index, std::size(couponGifts), pitch), 0).motion(popIn(3 + 4 * index));
        ++index;
    }
    return {DialogPage::CouponRewarded, 132, std::move(body)};
}

} // namespace

void addCouponDialogBodies(DialogBodies& bodies)
{
    bodies.push_back(entryBody());
    bodies.push_back(refusalBody(DialogPage::CouponNotFound, "icons/warning"));
    bodies.push_back(refusalBody(DialogPage::CouponUsed, "icons/lock"));
    bodies.push_back(refusalBody(DialogPage::CouponAlreadyReceived, "icons/lock"));
    bodies.push_back(rewardBody());
}

} // namespace tessaloom::game
