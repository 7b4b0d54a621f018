/*
 * Draws the shop page: a title, a row of tabs and mc_shopclip, which has one stopped frame for
 * each tab. A shelf's frame holds a grid of cards, the highlight over them, the detail box and the
 * buy button; the drawing's look fills its own frame. The clips are added under the names that the
 * shelf supplies, and the page's behaviour finds them by the same names. Frames inside the
 * highlight and the detail picture follow the entry numbers, so one number moves both.
 */
#include "game/shop/shop_look.h"

#include "game/menu/menu_look.h"
#include "game/shop/drawing_look.h"
#include "game/shop/goods_look.h"
#include "game/ui/buttons.h"
#include "game/ui/motions.h"

#include <algorithm>

namespace tessaloom::game {
namespace {

using clip::Rect;

constexpr Rect shelfArea{30, 180, 420, 314};
constexpr float cardGap = 6, checkoutY = 645;

/// Where an entry's card lies: three to a row, and the cards of a shorter last row share its width.
Rect cardArea(const Shelf& shelf, int number)
{
    // A shelf of five has (5 + 2) / 3 = 2 rows. Entry 4 falls in row 1, column 0, where min(3, 5 -
    // 3) = 2 cards share the width: each gets (420 - 12) / 2 = 204 across and (314 - 12) / 2 = 151
    // down. Its centre is at x 30 + 6 + 102 = 138 and y 180 + 6 + 226.5 = 412.5, and it is drawn
    // 201 by 148, which leaves 3 between neighbours.
    constexpr int perRow = 3;
    const int rows = (shelf.size() + perRow - 1) / perRow, row = (number - 1) / perRow, column = (number - 1) % perRow;
    const float width =
        (shelfArea.width - 2 * cardGap) / static_cast<float>(std::min(perRow, shelf.size() - row * perRow));
    const float height = (shelfArea.height - 2 * cardGap) / static_cast<float>(rows);
    return Rect::around({shelfArea.left + cardGap + width * (static_cast<float>(column) + 0.5F),
                         shelfArea.top + cardGap + height * (static_cast<float>(row) + 0.5F)},
                        {width - cardGap / 2, height - cardGap / 2});
}

Symbol entryCard(const Shelf& shelf, int number, Size size)
{
    const float side = shelf.packsOf ? 86 : 66;
    // Puts the top of the picture 4 below the top of the card, whatever the card's height. At
    // height 148 and side 66 the centre is 4 - 41 = -37, so the picture starts at -70 and the card
    // at -74.
    const Point wareCentre{0, 4 + (side - size.height) / 2};
    Symbol card;
    card.button().add(kit("card", size));
    card.add(picture("effects/glow", side * 1.5F))
        .at(wareCentre)
        .posed({.opacity = 0.35F, .tint = palette::gold})
        .untouchable();
    card.add(wareLook(shelf, number, side)).at(wareCentre);
    card.add(priceTag(shelf.paidWith, shelf.entry(number).price)).at(0, size.height / 2 - 19);
    return card;
}

Symbol highlight(const Shelf& shelf)
{
    Symbol frames(shelf.size());
    frames.stopEverywhere();
    for (int number = 1; number <= shelf.size(); ++number) {
        // Taken from the same cardArea as the card itself, so the frame fits cards of any width
        // and stands 4 out on each side.
        const Rect card = cardArea(shelf, number);
        frames.add(kit("selection", {card.width + 8, card.height + 8}))
            .at(card.centre())
            .frame(number)
            .motion(bump(1.1F));
    }
    return frames;
}

constexpr clip::Color nameColor = clip::rgb(0x8c2318);

void addItemWords(Symbol& detail)
{
    TextStyle explanation = wrapping(plain(16, palette::brown, Align::Start));
    explanation.verticalAlign = Align::Start;
    explanation.lineHeight = 1.2F;
    detail.add("txt_name", text({296, 40}, plain(20, nameColor, Align::Start))).at(292, 519);
    detail.add("txt_exp", text({296, 70}, explanation)).at(292, 568);
}

/// A pack's explanation only repeats its name, so it stands at the end of a picture of the exchange.
void addPackWords(Symbol& detail, const Shelf& shelf)
{
    // The row reads paid currency, arrow, received currency, with 37 between centres. The words
    // are 180 wide around 348, so they begin at 258, just clear of the last icon's edge at 252.
    constexpr float exchangeY = 578;
    detail.add("txt_name", text({296, 40}, plain(30, nameColor, Align::Start))).at(292, 532);
    detail.add(currencyIcon(shelf.paidWith, 34)).at(161, exchangeY);
    detail.add(picture("icons/arrow", 28)).at(198, exchangeY);
    detail.add(currencyIcon(*shelf.packsOf, 34)).at(235, exchangeY);
    detail.add("txt_exp", text({180, 28}, wrapping(plain(18, palette::brown, Align::Start)))).at(348, exchangeY);
}

/// The selected entry's picture and words, over a row with the count held and the price.
Symbol shopItemDetail(const Shelf& shelf)
{
    constexpr Point count{104, checkoutY + 12};
    std::vector<std::string> pictures;
    // Pushed in the order of the numbers, since the picture's frame n must show entry n.
    for (int number = 1; number <= shelf.size(); ++number) pictures.push_back(shelf.picture(number));

    Symbol detail;
    detail.add(kit("plate", {420, 116})).at(240, 556);
    detail.add(kit("slot", {92, 92})).at(88, 556);
    detail.add("mc_picture", pictureFrames(pictures, 76)).at(88, 556);
    if (shelf.packsOf)
        addPackWords(detail, shelf);
    else
        addItemWords(detail);

    addLanguageText(detail, "54_1", {96, 22}, plain(15, palette::tan)).at(count.x, checkoutY - 16);
    detail.add(kit("well", {88, 32})).at(count);
    detail.add("txt_num", text({78, 26}, plain(21))).at(count + Point{0, -1});
    // Lies exactly where the count is written; only one of the two is meant to be seen at a time.
    detail.add("mc_nocount", clip::Fill{{16, 3}, palette::tan}).at(count + Point{0, -1});
    detail.add(kit("gauge", {116, 38})).at(226, checkoutY);
    // The order of these two pictures must agree with the frames that priceIconFrame returns.
    detail.add("mc_priceicon", pictureFrames({"icons/gold", "icons/zizod"}, 42)).at(180, checkoutY);
    detail.add("txt_price", text({72, 32}, plain(23, palette::gold))).at(238, checkoutY);
    return detail;
}

Symbol shelfLook(const Shelf& shelf)
{
    Symbol tab;
    tab.add(kit("well", shelfArea.size())).at(shelfArea.centre());
    for (int number = 1; number <= shelf.size(); ++number) {
        const Rect card = cardArea(shelf, number);
        tab.add(shelf.entryButton(number), entryCard(shelf, number, card.size()))
            .at(card.centre())
            .motion(popIn(number / 2 - 2));
    }
    // Lies over the cards, so it must let touches through or the selected card could not be
    // pressed.
    tab.add(shelf.highlight(), highlight(shelf)).untouchable();
    tab.add(std::string(shelf.detailBox), shopItemDetail(shelf));
    tab.add(shelf.buyButton(), labelButton("BUY", {136, 54})).at(362, checkoutY);
    return tab;
}

Symbol shopPanel()
{
    Symbol panel(allShopTabs.size());
    panel.stopEverywhere();
    // A shelf is placed by its own tab number, so the order of shelves() does not decide which tab
    // shows it.
    for (const Shelf& shelf : shelves()) panel.add(shelfLook(shelf)).frame(numberOf(shelf.tab));
    panel.add(drawingLook()).frame(numberOf(ShopTab::Drawing));
    return panel;
}

} // namespace

Symbol shopPageLook()
{
    constexpr int firstTabKey = 44;
    Symbol page;
    addMenuTitle(page, "43");
    for (int index = 0; const ShopTab tab : allShopTabs) {
        // Each tab takes two neighbouring text keys: 44 and 45 for the first, 46 and 47 for the
        // second. The index moves on only afterwards, in the call that places the tab.
        const int key = firstTabKey + 2 * index;
        page.add(numbered("mc_shop", numberOf(tab)), tabButton(std::to_string(key), std::to_string(key + 1), {100, 46}))
            .at(87 + 102 * static_cast<float>(index++), 159);
    }
    page.add("mc_shopclip", shopPanel());
    return page;
}

} // namespace tessaloom::game
