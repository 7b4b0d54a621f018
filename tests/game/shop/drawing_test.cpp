/*
 * Tests the chest in the shop: paying for a draw, the prize, and what happens when replies are
 * late, arrive in an unexpected order or the game quits halfway. draw() presses the button and
 * picks a price, and watch() waits for the chest to finish and returns the label it stopped on.
 * Most tests then compare the screen with the account, because the payment and the prize are
 * separate requests.
 */
#include "game/data/skill.h"
#include "game/shop/shopper.h"

#include <gmock/gmock.h>

#include <set>

namespace tessaloom::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string chest = inShop("mc_gachadpclip"), result = inShop("txt_gacharesulttext");
// The buttons for the two prices, 200 gold or 10 zizod.
constexpr auto withGold = "btn_yes8_1", withZizod = "btn_yes8_2";

// Returns as soon as the price is chosen, so a test can look at a refusal or at the wait before it
// goes on.
void draw(PreparedPlayer& player, std::string_view priceButton)
{
    player.press(inShop("btn_gacha"));
    player.answer("뽑기", priceButton);
}

/// The label of the prize.
std::string watch(Player& player)
{
    // The button is hidden during a draw, so its return marks the end. If the price was refused
    // there is no draw to wait for.
    player.waitFor(inShop("btn_gacha"));
    player.tick();
    return player.label(chest);
}

std::string haveArrayKey(game::Element element, game::SkillKind kind)
{
    // For example "fireNormalSkillHaveArray". The list under it holds the level of skill n at
    // index n - 1.
    return std::string(wordOf(element)).append(wordOf(kind)) + "SkillHaveArray";
}

/// With every skill at its last level, only gold and gems are left to win.
void masterAllSkills(platform::KeyValueStore& store)
{
    for (const game::Element element : game::allElements)
        for (const game::SkillKind kind : game::allSkillKinds)
            store.put(haveArrayKey(element, kind),
                      std::vector<std::string>(static_cast<std::size_t>(countOf(kind)), "10"));
}

TEST(Drawing, TakesExactlyEnoughAndRefusesOneTooLittle)
{
    for (const bool isGold : {true, false}) {
        // One currency is exact and the other one short: 200 gold with 9 zizod, then 199 gold with
        // 10 zizod.
        Shopper player({.gold = isGold ? 200 : 199, .zizod = isGold ? 9 : 10}, 2);
        draw(player, isGold ? withZizod : withGold);
        EXPECT_EQ(player.dialogPage(), isGold ? "드림부족" : "골드부족");
        EXPECT_EQ(player.frame(chest), 1);
        EXPECT_THAT(player.requests(), IsEmpty());
        player.back();

        // Leaves out the sounds of the refused attempt, so the list below belongs to the draw that
        // was paid.
        player.forgetEvents();
        draw(player, isGold ? withGold : withZizod);
        EXPECT_FALSE(player.visible(inShop("btn_gacha")));
        player.tick();
        EXPECT_EQ(player.dialogPage(), "뽑기진행중");
        watch(player);
        EXPECT_EQ(player.dialogPage(), "");
        EXPECT_THAT(player.sounds(), ElementsAre(3, 4, 3, 5));
        // Payments go to the paths ending in _Proc2 as negative amounts, in the field of their
        // currency.
        const Request payment = player.requests("_Proc2").at(0);
        EXPECT_EQ(payment[isGold ? "gold" : "dr"], isGold ? "-200" : "-10");
        EXPECT_EQ(payment["ex"], "gachabuy");
        EXPECT_TRUE(player.totalsAgree());
    }
}

TEST(Drawing, BackingOutEmptiesTheResultLine)
{
    Shopper player({}, 2);
    player.press(inShop("btn_gacha"));
    EXPECT_EQ(player.text(result), "Drawing in progress!");
    // The draw has not been paid yet, so the announcement has to go with the popup.
    player.back();
    EXPECT_EQ(player.text(result), "");
}

TEST(Drawing, EveryKindOfPrizeIsAnnouncedAndKept)
{
    // Enough for 100 draws. The loop ends as soon as gold, gems, a new skill and a training have
    // all been seen.
    Shopper player({.zizod = 1000}, 2);
    std::set<std::string> kindsSeen;
    while (kindsSeen.size() < 4) {
        const int gold = player.accountNumber("tqGoldNum"), gems = player.accountNumber("tqJewelNum");
        draw(player, withZizod);
        const std::string prize = watch(player);
        // Gold and gems are not skill codes, so an empty result here means a currency was won.
        const auto skill = game::Skill::fromCode(prize);
        EXPECT_EQ(player.accountNumber("tqGoldNum") - gold, prize == "gold" ? 100 : 0);
        EXPECT_EQ(player.accountNumber("tqJewelNum") - gems, prize == "gem" ? 10 : 0);
        ASSERT_TRUE(player.totalsAgree());
        if (!skill) {
            EXPECT_EQ(player.text(result), prize == "gold" ? "Gold  100earned!" : "Gem  10earned!");
            kindsSeen.insert(prize);
            continue;
        }
        const std::string name(skill->name().en);
        const std::string level = player.storedList(haveArrayKey(skill->element, skill->kind))
                                      .at(static_cast<std::size_t>(skill->number) - 1);
        EXPECT_EQ(player.text(result),
                  level == "1" ? "Special skill  " + name + "earned!" : name + " " + level + " Train for a skill");
        // Level 1 means the skill was just gained; a higher one means that a skill already owned
        // was trained.
        if (level == "1") kindsSeen.insert("new skill");
        if (skill->isSpecial()) continue;
        // A new player's deck holds all six skills that can be trained, in the order of their elements.
        const auto slot = static_cast<std::size_t>(skill->element) - 1;
        EXPECT_EQ(player.storedList("vexmireSkillLevelArray").at(slot), level);
        kindsSeen.insert("training");
    }
}

TEST(Drawing, TheChestWaitsForALateReply)
{
    Shopper player({.gold = 200}, 2);
    player.replies().hold("Gold_Proc2");
    draw(player, withGold);
    player.tick(300);
    // While the payment is unanswered the page cannot be closed or changed; otherwise the chest
    // would be gone when the reply comes.
    player.press(inMenu("btn_x3"));
    player.press("mc_btn_skill");
    EXPECT_EQ(player.frame(chest), 100);
    EXPECT_EQ(player.dialogPage(), "뽑기준비중");

    player.replies().release();
    player.tick(2);
    EXPECT_NE(player.label(chest), "");
    EXPECT_EQ(player.dialogPage(), "");
    EXPECT_TRUE(player.totalsAgree());
}

TEST(Drawing, TheFirstPaymentReplyOnItsWaitPageFixesTheOnlyPrize)
{
    PreparedPlayer player({.gold = 200, .zizod = 10, .life = 0, .store = masterAllSkills});
    // The shorter name matches the payments in both currencies, so the one for the lives and the
    // one for the draw are held together and can be let go one at a time.
    player.replies().hold("_Proc2");
    player.openMenu("mc_currentarea");
    player.press(inMenu("btn_start"));
    player.answer("라이프부족", "btn_yes20");
    player.tick(2);

    player.openMenu("mc_btn_shop");
    player.press(inMenu("mc_shop2"));
    player.forgetEvents();
    draw(player, withGold);
    // This reply belongs to the lives, yet it arrives while the draw waits for a payment and sets
    // the draw going.
    player.replies().release("Zizod_Proc2");
    player.tick();
    EXPECT_EQ(player.dialogPage(), "뽑기진행중");

    // The draw's own reply comes second and must not lead to another prize.
    player.replies().release("Gold_Proc2");
    watch(player);
    const std::vector<Request> prizes = player.requests("_Proc1");
    ASSERT_EQ(prizes.size(), 1U);
    const bool isGold = prizes[0].path.find("Gold") != std::string::npos;
    // The 200 gold were spent on the draw, so what the account holds now is the prize alone.
    EXPECT_EQ(player.accountNumber("tqGoldNum") + player.accountNumber("tqJewelNum"),
              std::stoi(prizes[0][isGold ? "gold" : "jw"]));
}

TEST(Drawing, QuittingHalfwayStillPaysThePrize)
{
    Shopper player({.zizod = 10, .store = masterAllSkills}, 2);
    draw(player, withZizod);
    player.tick(30);
    player.quit();
    // With all skills mastered the prize is 100 gold or 10 gems, and the weight of 10 makes either
    // come to 100. The prize must therefore be paid without the chest having finished.
    EXPECT_EQ(player.accountNumber("tqGoldNum") + 10 * player.accountNumber("tqJewelNum"), 100);
}

} // namespace
} // namespace tessaloom::test
