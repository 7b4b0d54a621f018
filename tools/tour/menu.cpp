// The legs of the tour through the lobby's menu.

#include "game/data/element.h"
#include "game/data/state/skills.h"
#include "game/data/tables/missions.h"
#include "game/ui/widgets.h"
#include "tour/legs.h"
#include "tour/tourist.h"

namespace tessaloom::tour {
namespace {

using enum game::DialogPage;
using game::MenuType;
using game::numbered;
using List = std::vector<std::string>;

/// Far into the game, with something to learn, to train and to claim.
Standing veteran(int funds)
{
    // The same funds go to every currency, so 0 makes a player who can pay for nothing. The keys
    // below must fit the buttons that the legs press: the second normal skill is the one to learn,
    // and the first normal and first special skills are there to train. Every element gets the
    // same arrays, so it does not matter which element's page is open.
    const std::string learnable = std::to_string(game::skillLearnable);
    Standing standing{.funds = funds, .level = 45, .area = {11, 14}, .dungeon = {3, 5}};
    for (const game::Element element : game::allElements) {
        const std::string word(wordOf(element));
        standing.keys.emplace_back(word + "NormalSkillHaveArray", List{"3", learnable, "10", "5", "1", learnable});
        standing.keys.emplace_back(word + "SpecialSkillHaveArray", List{"2", "10", "0", "1"});
        standing.keys.emplace_back(word + "NormalSkillUsedArray", List{"120", "0", "1400", "37"});
    }
    for (int slot = 1; slot <= 3; ++slot) {
        // Fills the three mission slots. All have a progress of 10, but the goals are 10, 20 and
        // 30, so only slot 1 is complete, and that is the one which tourRewards claims. The types
        // count down from the last one, so no two slots share a type.
        const auto set = [&](std::string_view key, int number) {
            standing.keys.emplace_back(numbered(key, slot), static_cast<double>(number));
        };
        set("isMissionNum", 1);
        set("missionTypeNum", game::missionTypeCount + 1 - slot);
        set("missionEndNum", 10 * slot);
        set("missionProgressNum", 10);
        set("missionRewardNum", 30);
    }
    return standing;
}

// Gives the full path of something on the shop page: "btn_itembuy" becomes
// "mc_mainmenupopup.mc_mainmenu.mc_shopclip.btn_itembuy".
std::string inShop(std::string_view path)
{
    return inMenu("mc_shopclip.").append(path);
}

/// Turns a book to each page after its first.
void leafThrough(Tourist& tourist, std::string_view tabs, const std::string& name)
{
    // The first element is skipped because openMenu has already looked at the page it opens on.
    // Afterwards the book stays open at the last element.
    for (const game::Element element : std::span(game::allElements).subspan(1)) {
        tourist.press(inMenu(numbered(tabs, numberOf(element))));
        tourist.look(name + " " + std::string(wordOf(element)), Tourist::glimpseFrames);
    }
}

void tourInfo(Tourist& tourist)
{
    tourist.openMenu("mc_btn_info", MenuType::MyInfo);
    tourist.press(inMenu("btn_post"));
    tourist.look("shared", Tourist::glimpseFrames);

    // Enters one code and follows it through the wait to the expected verdict. A different verdict
    // makes the tour fail, since accept waits for the given page.
    const auto redeem = [&](std::string_view code, game::DialogPage verdict) {
        // The entry may still be up from the code before, and only needs the button when it is
        // not.
        if (!tourist.shows(CouponEntry)) tourist.press(inMenu("btn_coupon"));
        tourist.driver().host().type(code);
        tourist.accept(CouponEntry);
        tourist.see(CouponWait);
        tourist.accept(verdict);
    };
    redeem("GUESS", CouponNotFound);
    // The order matters: the same coupon is rewarded the first time and refused as used the second
    // time.
    redeem(Tourist::coupons[0], CouponRewarded);
    redeem(Tourist::coupons[0], CouponUsed);
    redeem(Tourist::coupons[1], CouponAlreadyReceived);
    // The entry is expected once more after the last verdict and has to be closed before the
    // options can be pressed.
    tourist.decline(CouponEntry);

    tourist.press(inMenu("mc_option"));
    tourist.look("options");
}

// Goes through the three pages of a purchase in their order. The wait in the middle can be seen
// because SlowNetwork holds the reply back.
void pay(Tourist& tourist, game::DialogPage question, game::DialogPage wait, game::DialogPage receipt)
{
    tourist.accept(question);
    tourist.see(wait);
    tourist.accept(receipt);
}

void tourSkills(Tourist& tourist)
{
    tourist.openMenu("mc_btn_skill", MenuType::Skill);
    leafThrough(tourist, "mc_s", "skills");
    // This skill is the one that veteran marks as learnable, so pressing it leads straight to the
    // question, while the trained skills below first show a page with a button.
    tourist.press(inMenu("btn_blank_normal2"));
    pay(tourist, Learn, LearnWait, Learned);

    tourist.press(inMenu("btn_blank_normal1"));
    tourist.look("normal skill");
    tourist.press(inMenu("mc_skillbuttonclip"));
    pay(tourist, Train, TrainWait, Trained);

    tourist.press(inMenu("btn_blank_special1"));
    tourist.look("special skill");
    tourist.press(inMenu("mc_skillbuttonclip"));
    pay(tourist, SpecialTrain, SpecialTrainWait, SpecialTrained);
}

void turnShopTo(Tourist& tourist, int tab, const std::string& name)
{
    tourist.press(inMenu(numbered("mc_shop", tab)));
    tourist.look("shop " + name);
}

void tourShop(Tourist& tourist)
{
    tourist.openMenu("mc_btn_shop", MenuType::Shop);
    // Goes on until there is no button with the next number, so the shop may hold any number of
    // items. Item 1 is left out, as the look at the opened page comes before any press.
    for (int entry = 2; tourist.driver().find(inShop(numbered("btn_item", entry))); ++entry) {
        tourist.press(inShop(numbered("btn_item", entry)));
        tourist.look(numbered("shop item ", entry), Tourist::glimpseFrames);
    }
    tourist.press(inShop("btn_itembuy"));
    pay(tourist, ItemBuy, ItemBuyWait, ItemBought);

    turnShopTo(tourist, 2, "drawing");
    tourist.press(inShop("btn_gacha"));
    tourist.accept(Drawing);
    tourist.see(DrawingWait);
    // Two pages pass before the prize: the wait for the server, then the drawing itself, which
    // ends without a press. Hence the wait for it to be gone.
    tourist.see(DrawingRuns);
    tourist.waitUntil([&] { return !tourist.shows(DrawingRuns); }, "the prize");
    tourist.look("prize");

    turnShopTo(tourist, 3, "gold");
    tourist.press(inShop("btn_goldbuy"));
    pay(tourist, GoldBuy, GoldBuyWait, GoldBought);
    turnShopTo(tourist, 4, "gems");
    tourist.press(inShop("btn_gembuy"));
    pay(tourist, GemBuy, GemBuyWait, GemBought);
}

void tourRewards(Tourist& tourist)
{
    tourist.openMenu("mc_btn_achievement", MenuType::Achievements);
    leafThrough(tourist, "mc_as", "uses");
    tourist.press(inMenu("mc_askillclip.btn_receive1"));
    tourist.accept(UseReward);
    // The menu is closed first because the button for the missions is in the lobby.
    tourist.closeMenu();

    tourist.openMenu("mc_mission", MenuType::Mission);
    // Slot 1 holds the only mission that veteran has completed.
    tourist.press(inMenu("mc_missionclip1.btn_receive"));
    tourist.see(MissionRewardWait);
    tourist.accept(MissionReward);
    tourist.look("mission done");
    tourist.closeMenu();
}

} // namespace

void tourMenu(Tourist& tourist)
{
    // One standing serves the whole leg, so the funds have to last for all the purchases in it.
    tourist.returnAs(veteran(50'000));
    tourist.enterLobby();
    tourist.look("lobby, far on");
    // The pages up to the ranking are opened one from another without closing the menu; openMenu
    // waits for the new page's frame, so it works from an open menu too. Only tourRewards closes
    // it at the end, which gives the map button free.
    tourInfo(tourist);
    tourSkills(tourist);
    tourShop(tourist);
    tourist.openMenu("mc_btn_rank", MenuType::Ranking);
    tourRewards(tourist);

    tourist.openMenu("btn_map", MenuType::Map);
    tourist.press(inMenu("mc_map2"));
    tourist.look("dungeon map");
    tourist.closeMenu();
    tourist.openMenu("mc_currentarea.btn_blank", MenuType::GameReady);
    leafThrough(tourist, "mc_rs", "loadout");
}

void tourShortages(Tourist& tourist)
{
    // Without funds and lives, each purchase is confirmed as usual and then ends at the page that
    // tells what is missing.
    Standing standing = veteran(0);
    standing.life = 0;
    tourist.returnAs(standing);
    tourist.enterLobby();

    tourist.openMenu("mc_btn_skill", MenuType::Skill);
    tourist.press(inMenu("btn_blank_normal2"));
    tourist.accept(Learn);
    tourist.decline(ShortOfGems);
    tourist.openMenu("mc_btn_shop", MenuType::Shop);
    tourist.press(inShop("btn_itembuy"));
    tourist.accept(ItemBuy);
    tourist.decline(ShortOfGold);

    // Tries to start a battle without a life and agrees to buy some. What comes next depends on
    // the funds, so that is left to the caller.
    const auto buyLives = [&] {
        tourist.openMenu("mc_currentarea.btn_blank", MenuType::GameReady);
        tourist.press(inMenu("btn_start"));
        tourist.accept(ShortOfLife);
    };
    tourist.closeMenu();
    buyLives();
    tourist.decline(ShortOfZizod);

    // A standing only takes effect through returnAs, so the player comes back with 100 of each
    // currency and still no life. This time the purchase gets as far as the wait.
    standing.funds = 100;
    tourist.returnAs(standing);
    tourist.enterLobby();
    buyLives();
    tourist.see(LifeBuyWait);
}

} // namespace tessaloom::tour
