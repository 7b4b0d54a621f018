/*
 * Drives the page where a deck of six skills is put together and a battle is started. The first
 * tests prepare a player with a few fire skills, move them in and out of the slots, and read the
 * result from the slots, the visible buttons and the store. The battle tests then check what a
 * start needs, a full deck before a life, and that it is sent once and can't be undone while the
 * server's reply is held back.
 */
#include "game/skills/fixtures.h"

#include <gmock/gmock.h>

namespace tessaloom::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view areaButton = "mc_currentarea.btn_blank";

// Fire 1 is at level 1, fire 2 is learnable (99), fire 3 is at level 4 and the rest are locked
// (0). Of the special skills, the second is at level 3.
Preparation withFireSkills()
{
    return withSkills(30, {{"fireNormalSkillHaveArray", {"1", "99", "4", "0", "0", "0", "0"}},
                           {"fireSpecialSkillHaveArray", {"0", "3", "0", "0", "0"}}});
}

/// Each slot as the end of its skill's code and its level, or "-".
std::string deckShown(Player& player)
{
    std::string deck;
    for (const char* slot : {"1", "2", "3", "4", "5", "6"}) {
        const std::string path = inMenu("mc_equipskill") + slot, code = player.label(path);
        deck += code.empty() ? "-" : code.substr(std::string_view("TQSSKILL").size()) + "@";
        // A filled slot reads like "F0003@4". An empty one gives just "-", which also proves that
        // its level text was cleared.
        deck += player.text(path + ".txt_num") + " ";
    }
    return deck;
}

TEST(Loadout, OffersTheLearnedSkillsThatAreNotInTheDeck)
{
    PreparedPlayer player(withFireSkills());
    player.openMenu(areaButton);
    // Fire 1 is learned but already in the deck, and fire 2 is learnable but not learned, so fire
    // 3 is the one normal skill on offer.
    EXPECT_EQ(visibleOf(player, "btn_blank_rnormal", 7), "3");
    EXPECT_EQ(visibleOf(player, "btn_blank_rspecial", 5), "2");
    EXPECT_EQ(framesOf(player, "mc_rskillclip.mc_firenormalskillbg", 7), "4111111");
    // 99 marks a learnable skill and is no level, so this page shows no number for it.
    EXPECT_EQ(player.text(inMenu("mc_rskillclip.mc_skilllevelview2.txt_num")), "");
    EXPECT_EQ(player.text(inMenu("mc_rskillclip.mc_skilllevelview3.txt_num")), "4");

    player.press(inMenu("mc_equipskill2"));
    EXPECT_EQ(visibleOf(player, "btn_blank_rnormal", 7), "3") << "a water skill came off";
    player.forgetEvents();
    player.press(inMenu("mc_rs2"));
    EXPECT_THAT(player.sounds(), IsEmpty());
    EXPECT_EQ(framesOf(player, "mc_rs", 8), "12111111");
    // The water skill taken off slot 2 is offered on its own page, which shows that each element's
    // page is filtered by the same deck.
    EXPECT_EQ(visibleOf(player, "btn_blank_rnormal", 7), "1");
    EXPECT_EQ(visibleOf(player, "btn_blank_rspecial", 5), "");
    EXPECT_EQ(player.text(inMenu("mc_rskillclip.mc_skilllevelview3.txt_num")), "");
}

TEST(Loadout, FillsTheLowestGapOrDropsTheFirstSkillAndKeepsTheDeckThroughARestart)
{
    PreparedPlayer player(withFireSkills());
    player.openMenu(areaButton);
    player.forgetEvents();
    player.press(inMenu("btn_blank_rspecial2"));
    // The deck was full, so fire 1 left slot 1, the other five moved one slot down and the new
    // skill took slot 6. Fire 1 is therefore on offer again.
    EXPECT_EQ(deckShown(player), "W0001@1 T0001@1 N0001@1 A0001@1 D0001@1 FS0002@3 ");
    EXPECT_EQ(visibleOf(player, "btn_blank_rnormal", 7), "13");
    EXPECT_EQ(framesOf(player, "mc_rskillclip.mc_firespecialskillbg", 5), "14111");

    player.press(inMenu("mc_equipskill5"));
    player.press(inMenu("mc_equipskill2"));
    player.press(inMenu("btn_blank_rnormal3"));
    // Slots 2 and 5 were both empty and the skill went to slot 2. Gaps are not closed up: slot 5
    // stays "-" and the later skill keeps slot 6.
    EXPECT_EQ(deckShown(player), "W0001@1 F0003@4 N0001@1 A0001@1 - FS0002@3 ");
    EXPECT_THAT(player.sounds(), ElementsAre(7, 7));

    player.press(inMenu("btn_blank_rnormal1"));
    player.restart();
    // Read before the lobby is entered, so the values come from the store. They follow the slots:
    // fire 3 at level 4 has 10 in the second place and the special skill 13 in the last.
    EXPECT_THAT(player.storedList("vexmireSkillMinDamageArray"), ElementsAre("5", "10", "5", "5", "5", "13"));
    player.enterLobby();
    player.openMenu(areaButton);
    EXPECT_EQ(deckShown(player), "W0001@1 F0003@4 N0001@1 A0001@1 F0001@1 FS0002@3 ");
}

TEST(Loadout, EveryWayOutOfAReplayPutsTheReachedPositionBack)
{
    PreparedPlayer player({.progress = {.area = 7, .stage = 2}});
    // A stage before the reached one, which opens the page for a replay.
    const std::string clearedStage = inMenu("mc_stagenum1.btn_blank");
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"close button", [&] { player.press(inMenu("btn_x6")); }},
        {"back key", [&] { player.back(); }},
        {"another page", [&] {
             player.openMenu("mc_btn_skill");
             player.back();
         }}};
    player.openMenu("btn_map");
    for (const auto& [name, leave] : ways) {
        // The three ways run on the same player, so each round has to end with the map open for
        // the next. That is why the checks here are assertions that stop the test.
        player.openMenu(clearedStage);
        ASSERT_TRUE(player.exists(inMenu("btn_start"))) << name;
        leave();
        player.tick(15);
        player.openMenu("btn_map");
        ASSERT_TRUE(player.visible(clearedStage)) << name;
    }
}

TEST(BattleStart, AsksForAFullDeckBeforeItAsksForALife)
{
    // 590 is just below the 600 that pays for a start in the next test, so both a missing skill
    // and a missing life stand in the way once slot 1 is emptied.
    PreparedPlayer player({.life = 590});
    player.openMenu(areaButton);
    player.press(inMenu("mc_equipskill1"));
    player.press(inMenu("btn_start"));
    EXPECT_EQ(player.frame(inMenu("mc_equipskilltext")), 2);
    EXPECT_EQ(player.dialogPage(), "");
    // The notice goes back to its first frame by itself.
    player.waitFor(inMenu("mc_equipskilltext"), 1);

    player.press(inMenu("btn_blank_rnormal1"));
    player.press(inMenu("btn_start"));
    EXPECT_EQ(player.dialogPage(), "라이프부족");
    EXPECT_EQ(player.frame(inMenu("btn_start")), 1);
    EXPECT_THAT(player.requests("Life_Proc2"), IsEmpty());
}

TEST(BattleStart, NothingUndoesOrRepeatsAnAcceptedStart)
{
    PreparedPlayer player({.life = 600});
    // With the reply held back, the start stays accepted but unfinished, so the presses below fall
    // into that gap.
    player.replies().hold("Life_Proc2");
    player.openMenu(areaButton);
    player.press(inMenu("btn_start"));
    for (const char* control : {"btn_x6", "mc_equipskill1", "btn_start"}) player.press(inMenu(control));
    player.press("mc_btn_skill");
    player.back();

    player.waitFor("mc_message", "Vexmire준비");
    // The life is already taken off on the page, though the server hasn't answered yet.
    EXPECT_EQ(player.text(inMenu("btn_start.txt_num")), "0");
    // The button looks ready again at this point, so pressing it once more is the case most likely
    // to send a second request.
    player.waitFor(inMenu("btn_start"), 1);
    player.press(inMenu("btn_start"));
    player.tick(30);
    EXPECT_EQ(player.requests("Life_Proc2").size(), 1U);
    EXPECT_EQ(player.label(inMenu("mc_equipskill1")), "TQSSKILLF0001");

    player.replies().release();
    player.waitFor(".", "game");
}

TEST(BattleStart, IsNotTakenWhileThePageOpensOrCloses)
{
    PreparedPlayer player;
    // A bare press leaves the page still opening, with the start button not yet visible.
    player.press(areaButton);
    EXPECT_FALSE(player.visible(inMenu("btn_start")));
    player.waitFor(inMenu("btn_start"));
    player.back();
    // Pressed right after going back, while the page is closing. The ticks that follow give a
    // wrongly accepted start time to send its request or leave the map.
    player.press(inMenu("btn_start"));
    player.tick(60);
    EXPECT_THAT(player.requests("Life_Proc2"), IsEmpty());
    EXPECT_EQ(player.label("."), "map");
}

TEST(BattleStart, AClearedMapStillHasABattleAndStaysCleared)
{
    PreparedPlayer player({.progress = {.area = 16}});
    player.openMenu(areaButton);
    player.press(inMenu("btn_start"));
    player.waitFor(".", "game");
    // The battle must not move the stored area on or back.
    EXPECT_EQ(player.storedNumber("tqGameAreaNum"), 16);
}

} // namespace
} // namespace tessaloom::test
