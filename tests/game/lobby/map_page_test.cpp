/*
 * Checks which areas and dungeon floors count as reached, how the map page shows them, and how a
 * stage is picked for a replay or the replay given up. The first test calls viewOf directly; the
 * others drive a prepared player through button presses and read back frames, texts and labels.
 * The row of stage buttons is compared as one string built by stages().
 */
#include "game/lobby/map/area_view.h"
#include "support/prepared_player.h"

#include <gmock/gmock.h>

namespace tessaloom::test {
namespace {

using game::GameType;

// Experience that makes the player level 10, the level at which floor 2 counts as reached in the
// cases below; at level 9 it does not.
constexpr int levelTen = 405;

/// The stage buttons in sight, a letter each: cleared, current (next) or locked.
std::string stages(Player& player)
{
    // A hidden button adds no letter, so the length also tells how many stages are on offer: 20 in
    // an area, 16 on a floor. The letter is picked by frame minus one, so frame 2 gives 'n', and a
    // visible button has to rest on frame 1, 2 or 3.
    std::string letters;
    for (int stage = 1; stage <= 20; ++stage)
        if (const std::string path = inMenu("mc_stagenum" + std::to_string(stage)); player.visible(path))
            letters += "cn-"[player.frame(path) - 1];
    return letters;
}

TEST(AreaView, FollowsProgressAndTheDungeonsLevel)
{
    const struct {
        GameType map;
        game::MapPosition reached;
        int level, area;
        bool isReached;
        // One past the last stage when the place is already behind the player: 21 for an area, 17
        // for a floor. It does not depend on isReached alone: at level 9 floor 1 is closed, yet
        // still reports 17.
        int currentStage;
    } cases[] = {
        {GameType::Area, {3, 7}, 1, 2, true, 21},     {GameType::Area, {3, 7}, 1, 3, true, 7},
        {GameType::Area, {3, 7}, 1, 4, false, 0},     {GameType::Area, {16, 1}, 70, 15, true, 21},
        {GameType::Area, {16, 1}, 70, 16, false, 0},  {GameType::Dungeon, {2, 5}, 10, 2, true, 5},
        {GameType::Dungeon, {2, 5}, 9, 2, false, 0},  {GameType::Dungeon, {2, 5}, 9, 1, false, 17},
        {GameType::Dungeon, {6, 1}, 70, 6, false, 0},
    };
    for (const auto& row : cases) {
        game::Progress progress;
        progress.setPosition(row.map, row.reached);
        EXPECT_THAT(game::viewOf(row.map, row.area, progress, row.level),
                    testing::FieldsAre(row.isReached, row.currentStage))
            << "row " << &row - cases;
    }
}

TEST(MapPage, ShowsTheChosenAreaOrFloor)
{
    PreparedPlayer player({.progress = {levelTen, 3, 7, 2, 5}});
    player.openMenu("btn_map");
    // Drops the sounds made by opening the page, so that the check at the end hears just the
    // choices.
    player.forgetEvents();
    const struct {
        std::string pressed, selected, name;
        int picture;
        std::string stages;
    } steps[] = {
        {"mc_mapbuttonclip.mc_m2", "mc_m2", "Lush fields", 3, "cccccccccccccccccccc"},
        {"mc_mapbuttonclip.mc_m4", "mc_m4", "Dreary forest", 1, "--------------------"},
        {"mc_mapbuttonclip.mc_m16", "mc_m16", "?", 1, "--------------------"},
        {"mc_map2", "mc_d2", "Dungeon Dragon B2", 18, "ccccn-----------"},
        {"mc_mapbuttonclip.mc_d6", "mc_d6", "?", 1, "----------------"},
        {"mc_map1", "mc_m3", "Fragrant meadow", 4, "ccccccn-------------"},
    };
    // The steps share one player and build on each other. Pressing mc_map1 last has to select area
    // 3, where the player stands, and not area 16, which was chosen before the switch to the
    // dungeon.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.pressed);
        player.press(inMenu(step.pressed));
        EXPECT_EQ(player.frame(inMenu("mc_mapbuttonclip." + step.selected)), 2);
        EXPECT_EQ(player.text(inMenu("mc_mapclip.txt_name")), step.name);
        EXPECT_EQ(player.frame(inMenu("mc_mapclip.mc_mapbg")), step.picture);
        EXPECT_EQ(stages(player), step.stages);
    }
    EXPECT_THAT(player.sounds(), testing::IsEmpty());
}

TEST(MapPage, OnlyAClearedStageIsReplayedAndNotWhileThePageCloses)
{
    PreparedPlayer player({.progress = {.area = 3, .stage = 7}});
    player.openMenu("btn_map");
    // Stage 7 is the current one and stage 8 is locked. Stage 6 is cleared, but it is pressed
    // after btn_x8 has begun to close the page, so none of the three may leave the map.
    player.press(inMenu("mc_stagenum7"));
    player.press(inMenu("mc_stagenum8"));
    player.press(inMenu("btn_x8"));
    player.press(inMenu("mc_stagenum6"));
    EXPECT_EQ(player.label("mc_mainmenupopup.mc_mainmenu"), "map");

    player.tick(10);
    player.openMenu("btn_map");
    player.forgetEvents();
    // The same stage 6 now opens the loadout, which shows that it was the closing page that
    // refused it above.
    player.openMenu(inMenu("mc_stagenum6"));
    EXPECT_EQ(player.label("mc_mainmenupopup.mc_mainmenu"), "gameready");
    EXPECT_THAT(player.sounds(), testing::ElementsAre(2));
}

TEST(MapPage, AReplayThatIsGivenUpLeavesThePositionAsItWas)
{
    PreparedPlayer player({.progress = {levelTen, 3, 7, 2, 5}});
    const std::function<void()> waysOut[] = {[&] { player.press(inMenu("btn_x6")); }, [&] { player.back(); },
                                             [&] { player.openMenu("mc_btn_rank"); }};
    // Both places lie before the reached ones, area 2 before 3 and floor 1 before 2, so stage 4 is
    // cleared in each and can be replayed. With three ways out this makes six runs on one player.
    for (const auto& [tab, area] : {std::pair{"mc_map1", "mc_m2"}, {"mc_map2", "mc_d1"}})
        for (const auto& leave : waysOut) {
            player.openMenu("btn_map");
            player.press(inMenu(tab));
            player.press(inMenu("mc_mapbuttonclip.") + area);
            player.openMenu(inMenu("mc_stagenum4"));
            ASSERT_EQ(player.label("mc_mainmenupopup.mc_mainmenu"), "gameready");
            leave();
            player.openMenu("mc_btn_info");
            // Had the replay moved the position, these lines would name area 2 or floor 1 with
            // stage 4.
            EXPECT_EQ(player.text(inMenu("mc_infoclip.txt_4")), "Fragrant meadow - 7");
            EXPECT_EQ(player.text(inMenu("mc_infoclip.txt_5")), "Dungeon Dragon B2 - 5");
            player.back();
            player.tick(10);
        }
}

} // namespace
} // namespace tessaloom::test
