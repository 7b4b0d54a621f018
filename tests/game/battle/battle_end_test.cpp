/*
 * Plays battles to their end, or leaves them early, and checks what is booked on the account, sent
 * to the server, saved in the store and heard. A prepared store and starting position set up each
 * fight, and the bot then plays or misses on purpose. The end of a battle is compared from several
 * sides, since the result page, the server's totals and the map position must agree. Tests that
 * count requests or sounds forget the earlier events first when these would get in the way.
 */
#include "game/battle/battle_fixtures.h"
#include "game/data/state/missions.h"

#include <map>

namespace tessaloom::test {
namespace {

using bot::Ending;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view leavePage = "Vexmire종료";

/// Compares a result page, whose fields end in `suffix`, with an account that began with nothing.
void expectServerAgrees(Player& player, const std::string& suffix)
{
    const std::pair<std::string, const char*> totals[] = {
        {"txt_exp", "tqMyExpNum"},         {"txt_gold", "tqGoldNum"},   {"txt_jewel", "tqJewelNum"},
        {"txt_around", "tqGameAroundNum"}, {"txt_win", "tqGameWinNum"}, {"txt_lose", "tqGameLoseNum"}};
    for (const auto& [field, total] : totals)
        EXPECT_EQ(player.text("mc_start." + field + suffix), std::to_string(player.accountNumber(total))) << field;
}

/// The account's area and stage, then its dungeon floor and stage.
std::vector<int> positionsOf(Player& player)
{
    return {player.accountNumber("tqGameAreaNum"), player.accountNumber("tqGameStageNum"),
            player.accountNumber("tqGameDragonAreaNum"), player.accountNumber("tqGameDragonStageNum")};
}

/// Today's missions, none of them begun.
void putMissions(platform::KeyValueStore& store, const std::array<game::MissionType, 3>& types)
{
    // The slot is a character so that it can be appended to each name, which gives isMissionNum1
    // to isMissionNum3. Numbers go in as doubles.
    for (char slot = '1'; const game::MissionType type : types) {
        const auto key = [slot](std::string name) { return name + slot; };
        store.put(key("isMissionNum"), 1.0);
        store.put(key("missionTypeNum"), static_cast<double>(type));
        store.put(key("missionEndNum"), 5.0);
        store.put(key("missionProgressNum"), 0.0);
        store.put(key("missionRewardTyp"), std::string("Gold"));
        ++slot;
    }
}

int missionProgress(Player& player, int slot)
{
    return player.storedNumber("missionProgressNum" + std::to_string(slot));
}

TEST(BattleEnd, AVictoryIsBookedAndOpensTheNextStage)
{
    Fighter fighter({.progress = {.stage = 3}, .store = mightyDeck});
    // The account began with nothing, so the page's rewards must equal the server's totals.
    ASSERT_EQ(fighter.bot().playBattle(), Ending::Victory);
    expectServerAgrees(fighter, "");
    EXPECT_EQ(fighter.accountNumber("tqGameStageNum"), 4);
    EXPECT_THAT(fighter.loopingSounds(), IsEmpty());

    // Entering again shows that the new stage is also the one the game offers next, not just a
    // number on the server.
    fighter.back();
    enterBattle(fighter);
    EXPECT_THAT(fighter.text("mc_start.txt_area"), testing::EndsWith(" - 4"));
}

TEST(BattleEnd, TheResultGoesFirstAndAClearedAreaPaysItsGemsWithIt)
{
    // Stage 20 is the last of its area, so the win leads to area 2.
    Fighter fighter({.progress = {.stage = 20}, .store = mightyDeck});
    fighter.forgetEvents();
    ASSERT_EQ(fighter.bot().playBattle(), Ending::Victory);
    std::vector<std::string> report;
    // The result has no "ex" field, so its entry ends in a blank.
    for (const Request& request : fighter.requests()) report.push_back(request.path + " " + request["ex"]);
    EXPECT_THAT(report, ElementsAre("/Tessaloom/Result_Save ", "/Tessaloom/Gold_Proc1 resultgoldadd",
                                    "/Tessaloom/Jewel_Proc1 resultgemadd", "/Tessaloom/Jewel_Proc1 areacleargemadd"));
    // The page shows only the battle's own gems. The 10 for the cleared area come in a request of
    // their own and are added on the server.
    EXPECT_EQ(fighter.accountNumber("tqJewelNum"), fighter.number("mc_start.txt_jewel") + 10);
    EXPECT_EQ(fighter.accountNumber("tqGameAreaNum"), 2);
}

TEST(BattleEnd, ADefeatPaysForTheMonstersKilled)
{
    Fighter fighter({.progress = {.stage = 3}, .store = mightyDeck});
    // One monster has to die first, or there would be nothing to pay for. After that, misses alone
    // use up the battle.
    ASSERT_TRUE(playUntil(fighter, [&] { return fighter.label("mc_monsterlload1") == "다이"; }));
    while (!fighter.bot().isOver()) missTimes(fighter, 1);
    fighter.waitFor("mc_start", 111);

    expectServerAgrees(fighter, "2");
    EXPECT_GT(fighter.number("mc_start.txt_exp2"), 0);
    EXPECT_EQ(fighter.accountNumber("tqGameStageNum"), 3);
}

TEST(BattleEnd, ADungeonVictoryAdvancesTheDungeonAlone)
{
    PreparedPlayer player({.progress = {veteran, 2, 7}, .store = mightyDeck});
    enterBattle(player, "mc_dragonunlock.btn_blank");
    ASSERT_EQ(bot::Bot(player.driver()).playBattle(), Ending::Victory);
    // The map stays at 2 and 7 while the dungeon moves from its first stage to the second.
    EXPECT_THAT(positionsOf(player), ElementsAre(2, 7, 1, 2));
}

TEST(BattleEnd, AWonReplayEarnsItsRewardsButMovesNeitherMap)
{
    // The account stands at stage 7 of area 3 on the map and stage 5 of floor 2 in the dungeon.
    // Both rounds replay a stage 4 behind that.
    PreparedPlayer player({.progress = {veteran, 3, 7, 2, 5}, .store = mightyDeck});
    for (const auto& [tab, area] : {std::pair{"mc_map1", "mc_m2"}, {"mc_map2", "mc_d1"}}) {
        // Read anew in each round, because the first replay has already raised it.
        const int experience = player.accountNumber("tqMyExpNum");
        player.openMenu("btn_map");
        player.press(inMenu(tab));
        player.press(inMenu("mc_mapbuttonclip.") + area);
        enterBattle(player, inMenu("mc_stagenum4"));
        EXPECT_THAT(player.text("mc_start.txt_area"), testing::EndsWith(" - 4"));
        ASSERT_EQ(bot::Bot(player.driver()).playBattle(), Ending::Victory);

        EXPECT_GT(player.accountNumber("tqMyExpNum"), experience);
        EXPECT_THAT(positionsOf(player), ElementsAre(3, 7, 2, 5)) << tab;
        player.back();
    }
    // Entered without choosing a stage, the battle must be at the account's own position again,
    // not at the one replayed last.
    enterBattle(player);
    EXPECT_EQ(player.text("mc_start.txt_area"), "Fragrant meadow - 7");
}

TEST(BattleEnd, AVictoryAdvancesTheDailyMissions)
{
    using enum game::MissionType;
    for (const auto& types : {std::array{Victories, Gems, Gold}, {Trainings, SkeletonSoldiers, SkeletonWarriors}}) {
        // This stage has one skeleton of either kind.
        Fighter fighter({.progress = {veteran, 1, 14}, .store = [&](platform::KeyValueStore& store) {
                             mightyDeck(store);
                             putMissions(store, types);
                         }});
        ASSERT_EQ(fighter.bot().playBattle(), Ending::Victory);

        // Gem and gold missions advance by the amount won, the others by one for each event.
        // Training does not happen in a battle, so it stays at 0.
        const std::map<game::MissionType, int> earned{{Victories, 1},
                                                      {Gems, fighter.number("mc_start.txt_jewel")},
                                                      {Gold, fighter.number("mc_start.txt_gold")},
                                                      {Trainings, 0},
                                                      {SkeletonSoldiers, 1},
                                                      {SkeletonWarriors, 1}};
        for (int slot = 1; const game::MissionType type : types)
            EXPECT_EQ(missionProgress(fighter, slot++), earned.at(type));
    }
}

TEST(BattleEnd, ACrossCountsForItsMissionEvenInADefeat)
{
    using enum game::MissionType;
    Fighter fighter({.progress = {veteran, 15, 19}, .store = [](platform::KeyValueStore& store) {
                         putMissions(store, {Victories, CrossAttacks, Gems});
                     }});
    // Cells are numbered from 1 in rows of five. The first four fill row 6 to 10 except 9, the
    // next four fill column 4 to 24 except 9, and the last piece completes both at once.
    fill(fighter, {6, 7, 8, 10, 4, 14, 19, 24, 9});
    while (!fighter.bot().isOver()) missTimes(fighter, 1);
    EXPECT_EQ(missionProgress(fighter, 1), 0);
    EXPECT_EQ(missionProgress(fighter, 2), 1);
}

TEST(BattleEnd, OnceThePointsRunOutTheBoardTakesNoMoreMoves)
{
    Fighter fighter;
    // A battle starts with 32 points and a miss costs one, so this spends them all.
    missTimes(fighter, 32);
    const auto queue = fighter.bot().look().queue;
    missTimes(fighter, 2);
    // The two further tries must not even use up a piece.
    EXPECT_EQ(fighter.bot().look().queue, queue);
    EXPECT_TRUE(fighter.bot().isOver());
    EXPECT_EQ(fighter.number("txt_charactionpoint"), 0);
    // Only 31 of the 32 misses cost vital, which leaves 200 - 155 = 45. The one that spends the
    // last point takes none.
    EXPECT_EQ(fighter.number("txt_charvitalnum"), 200 - 31 * 5);

    fighter.waitFor("mc_start", 111);
    // Rewards of zero are not sent, but the result itself is still reported once.
    EXPECT_THAT(fighter.requests("Gold_Proc"), IsEmpty());
    EXPECT_THAT(fighter.requests("Jewel_Proc"), IsEmpty());
    EXPECT_EQ(fighter.requests("Result_Save").size(), 1U);
}

TEST(BattleEnd, LeavingInMidTurnGivesNothing)
{
    Fighter fighter({.store = holding({7})});
    // The line is complete but no frame has passed, so its strike is still to come when the player
    // leaves.
    completeLine(fighter);
    fighter.forgetEvents();
    fighter.back();
    fighter.answer(leavePage, "btn_yes31");
    // Four turns are time enough for a pending strike or an attack by the monsters to show up as a
    // sound or a request, if leaving had not cancelled it.
    fighter.tick(4 * turnTick);

    EXPECT_EQ(fighter.label("."), "map");
    EXPECT_THAT(fighter.sounds(), ElementsAre(3));
    EXPECT_THAT(fighter.loopingSounds(), IsEmpty());
    EXPECT_THAT(fighter.requests(), IsEmpty());
    fighter.quit();
    EXPECT_EQ(fighter.storedList("vexmireSkillCodeArray").size(), 6U);
}

TEST(BattleEnd, AReplayPutsThePositionBackWhetherLeftOrLost)
{
    Fighter fighter({.progress = {.area = 16}});
    // The first battle is left and the second one lost. The report of the second must still carry
    // the area that the account had at the start.
    fighter.back();
    fighter.answer(leavePage, "btn_yes31");
    enterBattle(fighter);
    ASSERT_EQ(fighter.bot().playBattle(), Ending::Defeat);
    EXPECT_EQ(fighter.requests("Result_Save").at(0)["tqGameAreaNum"], "16");
}

TEST(BattleEnd, ABattleThatHasEndedCannotBeLeft)
{
    Fighter fighter({.store = holding({7})});
    // With the reply held back, the result page waits at "ready", which gives time to answer a
    // question asked before it appeared.
    fighter.replies().hold("Result_Save");
    missTimes(fighter, 32);
    fighter.back();
    fighter.waitFor("mc_start", "ready");
    // The yes comes too late: the battle is over, so the game must stay where it is.
    fighter.answer(leavePage, "btn_yes31");
    EXPECT_EQ(fighter.label("."), "game");
    fighter.back();
    EXPECT_EQ(fighter.x("mc_exit"), 0);

    fighter.tick();
    // The page goes on to its rewards only once the held reply is let through.
    fighter.replies().release();
    fighter.waitFor("mc_start", 111);
    fighter.quit();
    EXPECT_EQ(fighter.storedList("vexmireSkillCodeArray").size(), 6U);
}

TEST(BattleEnd, TheMusicComesBackWithTheAppOnlyWhileTheBattleRuns)
{
    Fighter fighter;
    fighter.setActive(false);
    EXPECT_THAT(fighter.loopingSounds(), IsEmpty());
    fighter.setActive(true);
    // Becoming active twice in a row must not start the music a second time.
    fighter.setActive(true);
    EXPECT_THAT(fighter.loopingSounds(), ElementsAre(1));

    fighter.bot().playBattle();
    // The battle is over here, so coming back must not bring its music with it.
    fighter.setActive(true);
    EXPECT_THAT(fighter.loopingSounds(), IsEmpty());
}

TEST(BattleEnd, SkillUsesAreSavedAndTheHundredthUnlocksItsAchievement)
{
    const std::string elements[] = {"fire", "water", "tree", "wind", "earth", "dark"};
    Fighter fighter({.store = [&](platform::KeyValueStore& store) {
        // Every skill starts one use short of its hundredth.
        for (const std::string& element : elements)
            store.put(element + "NormalSkillUsedArray", std::vector<std::string>(7, "99"));
    }});
    fighter.bot().playBattle();

    int uses = 0, skillsUsed = 0;
    for (const std::string& element : elements) {
        // Whatever exceeds 99 was added by this battle.
        const int count = std::stoi(fighter.storedList(element + "NormalSkillUsedArray").front()) - 99;
        uses += count;
        skillsUsed += count > 0;
    }
    // A line uses five skills and sound 11 marks each one, so three such sounds mean 15 uses.
    EXPECT_EQ(uses, 5 * std::ranges::count(fighter.sounds(), 11));
    // Each skill passes 100 just once, so it earns one achievement however often it was used after
    // that.
    EXPECT_EQ(std::ssize(fighter.events(EventKind::Achievement)), skillsUsed);
}

} // namespace
} // namespace tessaloom::test
