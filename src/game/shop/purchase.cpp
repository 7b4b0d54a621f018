/*
 * Carries a purchase from the question to the receipt. The handlers are installed once for every
 * shelf; buyPopUp then opens the question, a yes leads to buyExe, which grants the goods and asks
 * for the payment, and the payment's reply brings the receipt. The selected entry and its price
 * are read from the shared shop selection at each step, so it must not change in between.
 */
#include "game/shop/purchase.h"

#include "game/core/shortage.h"
#include "game/ui/motions.h"

namespace tessaloom::game {
namespace {

void grantItems(Game& game, const Shelf& shelf, int entry)
{
    const Items& items = game.state.items;
    // An ordinary entry matches one item, while the package matches all eight.
    for (const Item item : allItems)
        if (entry == packageEntry || entry == numberOf(item))
            game.save.saveGameItemNum(item, items[item] + shelf.entry(entry).amount);

    Clip* count = game.menu.panel().find("mc_shopclip.mc_itemexpclip.txt_num");
    // The count is on screen only while the item's detail box is, and the package has no count of
    // its own.
    if (!count || entry == packageEntry) return;
    count->setText(std::to_string(items.tqGameItemNum[entry]));
    count->animate(bump());
}

/// Both totals change at once, so that the receipt shows them right whichever reply comes first.
void grantPack(Game& game, const Shelf& shelf, const ShopEntry& pack)
{
    game.state.wallet[shelf.paidWith] -= pack.price;
    game.state.wallet[*shelf.packsOf] += pack.amount;
    game.server.tessaloomAdd(*shelf.packsOf, pack.amount, shelf.creditTag());
}

void buyExe(Game& game, const Shelf& shelf)
{
    // itemBuyNum is used as the price, and itemSelcetNum as the entry's number, from 1.
    const ShopSelection& selection = game.state.shopSelection;
    game.dialog.moveTo(shelf.wait);
    if (reportShortage(game, shelf.paidWith, selection.itemBuyNum)) return;
    // What is bought is stored, or asked for, before its price: a death in between leaves the player unpaid.
    if (shelf.packsOf)
        grantPack(game, shelf, shelf.entry(selection.itemSelcetNum));
    else
        grantItems(game, shelf, selection.itemSelcetNum);
    // The price goes out as a negative amount.
    game.server.tessaloomUse(shelf.paidWith, -selection.itemBuyNum, shelf.paymentTag());
}

void showReceipt(Game& game, const Shelf& shelf)
{
    game.dialog.moveTo(shelf.done);
    game.dialog[shelf.donePicture()].gotoAndStop(game.state.shopSelection.itemSelcetNum);
    goldZizodSet(game);
}

} // namespace

void installPurchases(Game& game)
{
    for (const Shelf& shelf : shelves()) {
        game.dialog.setHandlers(shelf.question, {.onYes = [&game, &shelf] { buyExe(game, shelf); }});
        // Gold and gem packs are both paid in zizod, so the wait page decides whose receipt
        // follows.
        game.server.continueOn({Direction::Use, shelf.paidWith}, shelf.wait,
                               [&game, &shelf] { showReceipt(game, shelf); });
    }
}

void buyPopUp(Game& game, const Shelf& shelf)
{
    game.dialog.open(shelf.question);
    // The picture belongs to the question page, so the page is opened first.
    game.dialog[shelf.questionPicture()].gotoAndStop(game.state.shopSelection.itemSelcetNum);
}

} // namespace tessaloom::game
