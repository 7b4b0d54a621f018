/*
 * Draws the pictures inside the shop's dialogs and appends them to the list that
 * addShopDialogBodies is given. Each shelf adds a question and a receipt, whose inner clips have
 * one stopped frame per entry, so moving such a clip to frame n shows entry n. The shortages and
 * the drawing have a single picture each.
 */
#include "game/shop/goods_look.h"
#include "game/shop/shop_look.h"
#include "game/ui/motions.h"

namespace tessaloom::game {
namespace {

constexpr float wareSide = 112;

DialogBody questionBody(const Shelf& shelf)
{
    Symbol frames(shelf.size());
    frames.stopEverywhere();
    for (int number = 1; number <= shelf.size(); ++number) {
        // Ware and price share the entry's frame, so they change together.
        frames.add(wareLook(shelf, number, wareSide)).at(0, shelf.packsOf ? -32 : -20).frame(number);
        frames.add(priceTag(shelf.paidWith, shelf.entry(number).price)).at(0, 70).posed({.scale = 1.2F}).frame(number);
    }
    Symbol body;
    body.add(kit("well", {200, 196}));
    body.add(shelf.questionPicture(), std::move(frames));
    // The frames go in under the name that the shelf gives, and are moved, so they must be
    // complete by now.
    return {shelf.question, 200, std::move(body)};
}

DialogBody receiptBody(const Shelf& shelf)
{
    Symbol frames(shelf.size());
    frames.stopEverywhere();
    for (int number = 1; number <= shelf.size(); ++number) frames.add(wareLook(shelf, number, wareSide)).frame(number);
    Symbol body;
    body.add(prizeRays(230));
    body.add(shelf.donePicture(), std::move(frames)).motion(bump(1.5F));
    return {shelf.done, 176, std::move(body)};
}

DialogBody shortageBody(DialogPage page, Currency currency)
{
    // The icon is level at frame 5, tips to -12 at 8, swings over to 9 at 12 and is level again at
    // 18.
    const clip::Motion headShake{{{5, {}}, {8, {.rotation = -12}}, {12, {.rotation = 9}}, {18, {}, Ease::Back}}};
    Symbol body;
    body.add(currencyIcon(currency, 92)).motion(headShake);
    body.add(picture("icons/warning", 48)).at(40, 24);
    return {page, 104, std::move(body)};
}

} // namespace

void addShopDialogBodies(DialogBodies& bodies)
{
    for (const Shelf& shelf : shelves()) {
        bodies.push_back(questionBody(shelf));
        bodies.push_back(receiptBody(shelf));
    }
    bodies.push_back(shortageBody(DialogPage::ShortOfGold, Currency::Gold));
    bodies.push_back(shortageBody(DialogPage::ShortOfZizod, Currency::Zizod));
    bodies.push_back(shortageBody(DialogPage::ShortOfGems, Currency::Gem));

    Symbol chest;
    chest.add(picture("items/chest_closed", {153, 136}));
    bodies.push_back({DialogPage::Drawing, 136, std::move(chest)});
}

} // namespace tessaloom::game
