/*
 * Runs the shop page of the menu: its tabs, its shelves of goods and the selected entry. Turning
 * to a tab only moves mc_shopclip to that tab's frame; the frame listener set in enterShop then
 * wires the shelf's buttons and selects its first entry. The choice is copied into
 * game.state.shopSelection, and the detail box is filled from that copy. installShop registers the
 * page's handlers and lets the gold and gem shortage dialogs lead to the matching packs.
 */
#include "game/shop/shop.h"

#include "game/shop/drawing.h"
#include "game/shop/purchase.h"
#include "game/ui/buttons.h"
#include "game/ui/motions.h"

namespace tessaloom::game {
namespace {

void selectEntry(Game& game, const Shelf& shelf, int number)
{
    // Entry numbers start at 1. The same number picks the entry, the frame of the highlight and of
    // the picture, and the place in tqGameItemNum, so these must all keep one order.
    const ShopEntry& entry = shelf.entry(number);
    ShopSelection& selection = game.state.shopSelection;
    selection.itemName = entry.name[game.language()];
    selection.itemExp = entry.explanation[game.language()];
    selection.itemPriceTyp = shelf.paidWith;
    selection.itemBuyNum = entry.price;
    selection.itemSelcetNum = number;

    Clip& shop = game.menu["mc_shopclip"];
    shop[shelf.highlight()].gotoAndStop(number);
    Clip& detail = shop[shelf.detailBox];
    detail["mc_picture"].gotoAndStop(number);
    detail["mc_picture"].animate(bump(1.15F));
    detail["txt_name"].setText(selection.itemName);
    detail["txt_exp"].setText(selection.itemExp);
    // Packs and the package entry have no count to show: the text is emptied and the mc_nocount
    // dash takes its place.
    const bool isCounted = !shelf.packsOf && number != packageEntry;
    detail["txt_num"].setText(isCounted ? std::to_string(game.state.items.tqGameItemNum[number]) : "");
    detail["mc_nocount"].setVisible(!isCounted);
    detail["mc_priceicon"].gotoAndStop(priceIconFrame(*selection.itemPriceTyp));
    detail["txt_price"].setText(std::to_string(selection.itemBuyNum));
}

void enterShelf(Game& game, const Shelf& shelf)
{
    Clip& shop = game.menu["mc_shopclip"];
    for (int number = 1; number <= shelf.size(); ++number)
        shop[shelf.entryButton(number)].onPress([&game, &shop, &shelf, number] {
            game.screen.focus0();
            // The highlight's frame tells which entry is selected, so a second press on it does
            // not play the picture's bump again.
            if (shop[shelf.highlight()].frame() != number) selectEntry(game, shelf, number);
        });
    game.screen.onButton(shop[shelf.buyButton()], [&game, &shelf] { buyPopUp(game, shelf); });
    selectEntry(game, shelf, 1);
}

void showTab(Game& game, ShopTab shown)
{
    for (const ShopTab tab : allShopTabs)
        game.menu.panel().child("mc_shop", numberOf(tab)).gotoAndStop(tab == shown ? selectedFrame : normalFrame);
    game.menu["mc_shopclip"].gotoAndStop(numberOf(shown));
}

void shopSet(Game& game)
{
    if (game.menu.shows(MenuType::Shop)) showTab(game, ShopTab::Items);
}

void enterShop(Game& game)
{
    for (const ShopTab tab : allShopTabs) {
        Clip& button = game.menu.panel().child("mc_shop", numberOf(tab));
        button["btn_blank"].onPress([&game, &button, tab] {
            game.screen.focus0();
            if (button.frame() == selectedFrame) return;
            showTab(game, tab);
            game.gameEffectSound(Sound::Click);
        });
    }
    Clip& shop = game.menu["mc_shopclip"];
    // The listeners keep a reference to the shelf, so the shelves must outlive the page. They are
    // set before shopSet, which may already change the frame.
    for (const Shelf& shelf : shelves())
        shop.onFrame(numberOf(shelf.tab), [&game, &shelf] { enterShelf(game, shelf); });
    shop.onFrame(numberOf(ShopTab::Drawing), [&game] { enterDrawing(game); });
    shopSet(game);
    // The shop was made on its first tab, before anything listened.
    enterShelf(game, shelves().front());
}

void chargeMove(Game& game, ShopTab packs)
{
    // The page has to be up first, because showTab looks for the tabs and mc_shopclip on it.
    game.menu.show(MenuType::Shop);
    showTab(game, packs);
}

void offerPacks(Game& game, DialogPage shortage, ShopTab packs)
{
    game.dialog.setHandlers(shortage, {.onYes = [&game, packs] {
                                chargeMove(game, packs);
                                game.dialog.close();
                            }});
}

} // namespace

void installShop(Game& game)
{
    game.menu.setHandlers(MenuType::Shop,
                          {.onEnter = [&game] { enterShop(game); }, .onClose = [&game](ClosedBy) { shopSet(game); }});
    offerPacks(game, DialogPage::ShortOfGold, ShopTab::Gold);
    offerPacks(game, DialogPage::ShortOfGems, ShopTab::Gems);
    installPurchases(game);
    installDrawing(game);
}

void goldChargeMove(Game& game)
{
    chargeMove(game, ShopTab::Gold);
}

void gemChargeMove(Game& game)
{
    chargeMove(game, ShopTab::Gems);
}

} // namespace tessaloom::game
