/*
 * Buys from the shop through its buttons and dialogs, then checks the totals, the stored item
 * counts and the requests sent. A table of purchases holds what differs between an item, the
 * package and the two kinds of pack, so the same steps serve them all. The shopper opens the shop
 * on a given tab and forgets the events up to then, so the sounds and requests seen here come from
 * the test's own presses. The last two tests cover which tab and entry the shop shows.
 */
#include "game/shop/shopper.h"

#include <gmock/gmock.h>

namespace tessaloom::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One thing to buy, with the dialog pages and buttons met on the way. The word is the stem of the
// clip and button names and of the request tags, so "gold" with entry 5 gives "btn_gold5",
// "btn_goldbuy" and the tag "goldbuy".
struct Purchase {
    int tab;
    std::string word;
    int entry, price;
    std::string question, yes, receipt, shortage;
    int gold = 0, gems = 0; ///< what a pack holds

    Preparation wallet(int amount) const
    {
        // Tab 1 is paid with gold, the packs with zizod. The amount goes into that one currency,
        // which lets a test put the player exactly at the price or one below it.
        return tab == 1 ? Preparation{.gold = amount} : Preparation{.zizod = amount};
    }

    void confirm(Shopper& player) const
    {
        player.press(inShop("btn_" + word + std::to_string(entry)));
        player.press(inShop("btn_" + word + "buy"));
        EXPECT_EQ(player.frame("mc_message.mc_" + word + "buyclip"), entry);
        player.answer(question, yes);
    }
};

const Purchase item{1, "item", 5, 60, "아이템구입", "btn_yes1", "아이템구입완료", "골드부족"};
const Purchase package{1, "item", 9, 860, "아이템구입", "btn_yes1", "아이템구입완료", "골드부족"};
const Purchase goldPack{3, "gold", 5, 1000, "골드구입", "btn_yes6", "골드구입완료", "드림부족", 16000, 0};
const Purchase gemPack{4, "gem", 2, 50, "젬구입", "btn_yes15", "젬구입완료", "드림부족", 0, 55};

std::vector<int> storedItems(Player& player)
{
    std::vector<int> counts;
    for (int number = 1; number <= 8; ++number)
        counts.push_back(player.storedNumber("tqGameItemNum" + std::to_string(number)));
    return counts;
}

TEST(Shop, ExactlyEnoughBuys)
{
    for (const Purchase& purchase : {item, package, goldPack, gemPack}) {
        SCOPED_TRACE(purchase.word + std::to_string(purchase.entry));
        Shopper player(purchase.wallet(purchase.price), purchase.tab);
        purchase.confirm(player);
        player.waitFor("mc_message", purchase.receipt);
        EXPECT_EQ(player.frame("mc_message.mc_" + purchase.word + "buyendclip"), purchase.entry);
        // The wallet held just the price, so what remains is what the pack added: 16000 gold for
        // the gold pack, and nothing in any of the totals for an item.
        EXPECT_EQ(player.accountNumber("tqZizodNum"), 0);
        EXPECT_EQ(player.accountNumber("tqGoldNum"), purchase.gold);
        EXPECT_EQ(player.accountNumber("tqJewelNum"), purchase.gems);
        EXPECT_TRUE(player.totalsAgree());

        // A pack's gold or gems are asked for before its price.
        std::vector<std::string> tags, expected;
        if (purchase.tab != 1) expected.push_back(purchase.word + "buyadd");
        expected.push_back(purchase.word + "buy");
        for (const Request& request : player.requests()) tags.push_back(request["ex"]);
        EXPECT_EQ(tags, expected);
    }
}

TEST(Shop, OneTooLittleBuysNothing)
{
    for (const Purchase& purchase : {item, goldPack, gemPack}) {
        Shopper player(purchase.wallet(purchase.price - 1), purchase.tab);
        // Taken before the purchase because item counts change as soon as a purchase is confirmed,
        // without waiting for the server. A refused purchase must not touch them.
        const std::vector<int> before = storedItems(player);
        purchase.confirm(player);
        EXPECT_EQ(player.dialogPage(), purchase.shortage);
        EXPECT_THAT(player.requests(), IsEmpty());
        EXPECT_EQ(storedItems(player), before);
    }
}

TEST(Shop, ItemsAreCountedBeforeTheReplyAndThePackageHoldsOneOfEach)
{
    // 920 is 60 for the item plus 860 for the package, so both purchases go through.
    Shopper player({.gold = 920}, 1);
    std::vector<int> counts = storedItems(player);
    item.confirm(player);
    // Entry 5 sits at index 4, as the counts start from item 1.
    ++counts[4];
    // Read straight after the confirmation, before the receipt is waited for.
    EXPECT_EQ(storedItems(player), counts);
    EXPECT_EQ(player.text(inShop("mc_itemexpclip.txt_num")), std::to_string(counts[4]));
    player.answer(item.receipt, "btn_yes2");

    package.confirm(player);
    for (int& count : counts) ++count;
    EXPECT_EQ(storedItems(player), counts);
    // The package has no single count to show, so the field is empty.
    EXPECT_EQ(player.text(inShop("mc_itemexpclip.txt_num")), "");
}

TEST(Shop, EveryTabStartsOnItsFirstEntryAndOnlyAChangeOfTabClicks)
{
    Shopper player({.device = {.language = "ja"}}, 1);
    player.press(inShop("btn_item2"));
    // Pressing the tab that is already open goes back to its first entry but makes no sound.
    player.turnTo(1);
    EXPECT_EQ(player.text(inShop("mc_itemexpclip.txt_name")), "バイタル増加");
    EXPECT_THAT(player.sounds(), IsEmpty());

    player.turnTo(3);
    player.press(inShop("btn_gold4"));
    player.turnTo(4);
    EXPECT_EQ(player.text(inShop("mc_goldexpclip.txt_name")), "20 Gem");
    EXPECT_EQ(player.frame(inShop("mc_goldexpclip.mc_priceicon")), 2);
    EXPECT_EQ(player.frame(inMenu("mc_shop3")), 1);
    // One click for each of the two changes of tab; choosing entry 4 of the gold tab adds none.
    EXPECT_THAT(player.sounds(), ElementsAre(3, 3));
}

TEST(Shop, OnlyAChargeOpensItOnThePacks)
{
    Shopper player({}, 1);
    item.confirm(player);
    // This answer to the gold shortage leads to the gold packs instead of closing the dialog for
    // good.
    player.answer("골드부족", "btn_yes3");
    player.tick(20);
    EXPECT_EQ(player.dialogPage(), "");
    EXPECT_EQ(player.tab(), 3);

    player.openMenu("mc_btn_skill");
    player.openMenu("btn_gemcharge");
    EXPECT_EQ(player.tab(), 4);
    EXPECT_EQ(player.frame(inMenu("mc_shop4")), 2);
    EXPECT_EQ(player.frame("mc_btn_shop"), 2);
    EXPECT_EQ(player.frame("mc_btn_skill"), 1);

    player.openMenu("mc_btn_skill");
    player.openMenu("mc_btn_shop");
    // The gem tab opened by the charge button isn't remembered: the ordinary shop button starts on
    // the items again.
    EXPECT_EQ(player.tab(), 1);
}

} // namespace
} // namespace tessaloom::test
