/*
 * Opens the lobby's info page and reads what its two tabs show and do: the account's progress and
 * key on one, links, sound and language on the other. Tests prepare an account, press controls by
 * path and compare the texts, the stored settings and the recorded events. The mc_option tab has
 * to be pressed before its controls can be used.
 */
#include "game/data/settings.h"
#include "support/prepared_player.h"

#include <gmock/gmock.h>

namespace tessaloom::test {
namespace {

using testing::ElementsAre;

std::string inView(const std::string& name)
{
    return inMenu("mc_infoclip." + name);
}

TEST(MyInfo, ShowsProgressFromTheFirstStageToTheLast)
{
    const std::string cleared = "CLEAR! Please wait for the next update!";
    const struct {
        AccountProgress progress;
        std::string level, experience, area, dungeon;
    } cases[] = {
        {{50, 2, 7, 6, 1}, "2", "50 / 80", "Lush fields - 7", "Dragon Dungeon: available from Lv10"},
        {{405, 16, 1, 3, 4}, "10", "405 / 485", cleared, "Dragon Dungeon B3 - 4"},
        {{1'100'000, 15, 20, 6, 1}, "70", "1100000 / MAX", "Falling snow village - 20", cleared},
    };
    for (const auto& row : cases) {
        PreparedPlayer player({.progress = row.progress});
        player.openMenu("btn_level");
        EXPECT_EQ(player.text(inView("txt_levelnum")), row.level);
        EXPECT_EQ(player.text(inView("txt_expnum")), row.experience);
        EXPECT_EQ(player.text(inView("txt_4")), row.area);
        EXPECT_EQ(player.text(inView("txt_5")), row.dungeon);
    }
}

TEST(MyInfo, TheKeyIsMaskedButCopiedWhole)
{
    PreparedPlayer player;
    const std::string key = player.secret("tqMySkey");
    player.openMenu("mc_btn_info");
    // Eight stars stand in front whatever the key's length, so only its last four characters are
    // shown.
    EXPECT_EQ(player.text(inView("txt_2")), "********" + key.substr(key.size() - 4));
    player.press(inView("mc_copy"));
    EXPECT_THAT(player.events(EventKind::Clipboard), ElementsAre(key));
}

TEST(Options, TheLinksOpenAndTheInvitationIsShared)
{
    PreparedPlayer player;
    player.openMenu("mc_btn_info");
    player.press(inMenu("mc_option"));
    player.press(inView("btn_blank1"));
    player.press(inView("btn_blank2"));
    player.press(inMenu("btn_post"));
    EXPECT_THAT(player.events(EventKind::Link),
                ElementsAre(game::buildSettings.communityPage.url, game::buildSettings.socialPage.url));
    EXPECT_THAT(player.events(EventKind::Share), testing::SizeIs(1));
}

TEST(Options, SoundIsSwitchedAndSavedAtOnce)
{
    PreparedPlayer player;
    player.openMenu("mc_btn_info");
    player.press(inMenu("mc_option"));
    for (const bool isOn : {false, true}) {
        player.forgetEvents();
        player.press(inView("mc_soundset"));
        EXPECT_EQ(player.storedNumber("tqIsSound"), isOn);
        // Leaving the tab and coming back shows that the switch keeps its state; frame 1 is on and
        // frame 2 is off. Of the four presses in this round two are heard with sound on, and none
        // with it off.
        for (const char* tab : {"mc_myinfo", "mc_option", "mc_option"}) player.press(inMenu(tab));
        EXPECT_EQ(player.frame(inView("mc_soundset")), isOn ? 1 : 2);
        EXPECT_EQ(player.sounds().size(), isOn ? 2 : 0);
    }
}

TEST(Options, ACompletedClickChangesTheLanguageEverywhere)
{
    PreparedPlayer player({.progress = {.area = 2}, .device = {.language = "fr"}});
    player.openMenu("mc_btn_info");
    player.press(inMenu("mc_option"));
    // A touch that goes down on one button and comes up on another is no click, so the language
    // stays as it was. For the French device that is mc_lang2, lit by frame 2.
    player.touchDown(player.box(inView("mc_lang1")).centre());
    player.touchUp(player.box(inView("mc_lang3")).centre());
    EXPECT_EQ(player.frame(inView("mc_lang2")), 2);

    player.press(inView("mc_lang1"));
    EXPECT_EQ(player.stored("tqLanguageString").text(), "ko");
    EXPECT_EQ(player.frame(inView("mc_lang1")), 2);
    EXPECT_EQ(player.frame(inView("mc_lang2")), 1);
    // This label lies outside the menu and has to change without a restart.
    EXPECT_EQ(player.text("mc_btn_shop"), "상점");
    player.press(inMenu("mc_myinfo"));
    EXPECT_EQ(player.text(inView("txt_4")), "푸르른들판 - 1");
    // This line keeps its English words in Korean too.
    EXPECT_EQ(player.text(inView("txt_6")), "1Around 1Win 0Lose");
}

} // namespace
} // namespace tessaloom::test
