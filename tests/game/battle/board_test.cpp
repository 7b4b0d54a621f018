#include "game/battle/battle_fixtures.h"

namespace tessaloom::test {
namespace {

using bot::CellState;
using testing::ElementsAre;
using testing::StartsWith;

constexpr std::string_view dark = "어둠의마법";

int countCells(Fighter& fighter, CellState state)
{
    return static_cast<int>(std::ranges::count(fighter.bot().look().cells, state, &bot::SeenCell::state));
}

/// The first cell that does or does not ask for the first piece of the queue.
int cellFor(Fighter& fighter, bool fitting)
{
    int cell = 1;
    while ((fighter.label(cellPath(cell)) == fighter.label("mc_puzzleblock1")) != fitting) ++cell;
    return cell;
}

int firstFilled(Fighter& fighter)
{
    int cell = 1;
    while (fighter.frame(outlinePath(cell)) != 2) ++cell;
    return cell;
}

TEST(Board, APieceLandsOnTheCellUnderItsMiddleAndTheQueueMovesUp)
{
    Fighter fighter;
    const auto before = fighter.bot().look().queue;
    const int cell = cellFor(fighter, true);
    const clip::Rect box = fighter.box(cellPath(cell));
    fighter.forgetEvents();
    fighter.touchDown(fighter.box("mc_puzzleblock1").centre());
    fighter.touchUp({box.left + 2, box.top + 2});

    EXPECT_EQ(fighter.frame(outlinePath(cell)), 2);
    EXPECT_THAT(fighter.sounds(), ElementsAre(9));
    EXPECT_EQ(fighter.number("txt_charactionpoint"), 31);
    EXPECT_FALSE(fighter.visible("mc_puzzleblock"));
    EXPECT_THAT(fighter.bot().look().queue, ElementsAre(before[1], before[2], before[3], before[4], testing::_));
}

TEST(Board, AMissCostsOnePointAndFiveVitalHoweverOftenItIsTapped)
{
    Fighter fighter;
    const int vital = fighter.number("txt_charvitalnum");
    fighter.forgetEvents();
    fighter.drag("mc_puzzleblock1", cellPath(cellFor(fighter, false)));
    fighter.press("mc_puzzleblock");
    fighter.press("mc_puzzleblock5");
    fighter.tick(4);

    EXPECT_THAT(fighter.sounds(), ElementsAre(10, 14));
    EXPECT_EQ(fighter.number("txt_charactionpoint"), 31);
    EXPECT_EQ(fighter.number("txt_charvitalnum"), vital - 5);
    EXPECT_EQ(fighter.text("mc_charvitalminus.mc_vital.txt_num"), "-5");
    EXPECT_EQ(countCells(fighter, CellState::Free), 25);
}

TEST(Board, TheRandomBoxFollowsTheLastResetAndMakesMissesDearer)
{
    Fighter fighter;
    const int vital = fighter.number("txt_charvitalnum");
    for (int reset = 0; reset < 3; ++reset) fighter.press("mc_btn_skillreset");
    EXPECT_EQ(fighter.x("mc_btn_skillreset"), 659);
    EXPECT_EQ(fighter.text("txt_resetcount"), "");

    fighter.press("mc_randonskill");
    EXPECT_FALSE(fighter.visible("mc_puzzleblock"));
    fighter.drag("mc_puzzleblock1", "mc_randonskill");
    fighter.tick(4);
    missTimes(fighter, 1);
    EXPECT_EQ(fighter.number("txt_charvitalnum"), vital - 40);

    const std::string content = fighter.label("mc_randonskill");
    fighter.touchDown(fighter.box("mc_randonskill").centre());
    EXPECT_EQ(fighter.label("mc_puzzleblock"), content);
    EXPECT_EQ(fighter.frame("mc_randonskill"), 1);
}

TEST(Board, ALineStrikesThenTheMonstersDoAndTheBoardIsGivenBack)
{
    Fighter fighter;
    completeLine(fighter);
    const int points = fighter.number("txt_charactionpoint"), vital = fighter.number("txt_charvitalnum");
    const int filled = countCells(fighter, CellState::Filled);
    EXPECT_EQ(fighter.label("mc_character"), "공격1");

    fighter.tick(turnTick);
    EXPECT_EQ(fighter.text("mc_vitalminus1.mc_vital.txt_num"),
              "- " + std::to_string(80 - fighter.number("txt_monstervital1")));
    fighter.tick(turnTick);
    EXPECT_EQ(fighter.label("mc_monsterlload1"), "공격");
    EXPECT_EQ(countCells(fighter, CellState::Free), 25 - filled + 4);

    fighter.press("mc_puzzleblock1");
    EXPECT_FALSE(fighter.visible("mc_puzzleblock"));
    fighter.tick(turnTick);
    EXPECT_EQ(fighter.text("mc_charvitalminus.mc_vital.txt_num"),
              "- " + std::to_string(vital - fighter.number("txt_charvitalnum")));
    EXPECT_EQ(fighter.number("txt_charactionpoint"), points - 1);
    fighter.press("mc_puzzleblock1");
    EXPECT_TRUE(fighter.visible("mc_puzzleblock"));
}

TEST(Board, ACrossLeavesAFilledLuckyBlock)
{
    whenItHappens(
        {.progress = {veteran, 15, 20}, .device = {.seed = 6}},
        [](Fighter& fighter) { return fighter.frame("mc_skillinterval2") == 2; },
        [](Fighter& fighter) {
            const int free = countCells(fighter, CellState::Free);
            fighter.tick(2 * turnTick - 1);
            EXPECT_EQ(countCells(fighter, CellState::Free), free + 8);
            EXPECT_THAT(fighter.bot().look().cells,
                        testing::Contains(testing::FieldsAre(StartsWith("행운블록"), CellState::Filled)));
        });
}

TEST(Board, AResetBonusBringsTheParkedButtonBack)
{
    bool wasParked = false;
    whenItHappens(
        {.progress = {veteran, 12, 16}, .device = {.seed = 14}},
        [&](Fighter& fighter) {
            const bool isParked = fighter.x("mc_btn_skillreset") == 659;
            return std::exchange(wasParked, isParked) && !isParked && fighter.label("mc_btn_skillreset") == "effect";
        },
        [](Fighter& fighter) {
            EXPECT_EQ(fighter.text("txt_resetcount"), "1");
            EXPECT_TRUE(fighter.sees("txt_resetcount"));
            EXPECT_EQ(fighter.x("mc_randonskill"), 857);
        });
}

TEST(Board, ASkeletonKnocksTheFirstPieceOff)
{
    whenItHappens(
        {.progress = {.stage = 4}}, [](Fighter& fighter) { return fighter.frame("mc_pieceflipeffect") > 1; },
        [](Fighter& fighter) {
            const int cell = firstFilled(fighter);
            fighter.waitFor(outlinePath(cell), "조각뒤집힘");
            EXPECT_EQ(fighter.frame("mc_pieceflipenterframe"), 1);
            fighter.waitFor(outlinePath(cell), 1);
            EXPECT_THAT(fighter.label(cellPath(cell)), StartsWith("TQSSKILL"));
        });
}

TEST(Board, ADarkCellStaysDarkUnderASkeletonsBone)
{
    whenItHappens(
        {.progress = {veteran, 9, 10}, .device = {.seed = 13}},
        [](Fighter& fighter) {
            return fighter.frame("mc_pieceflipeffect") > 1 && fighter.frame("mc_piecedarkeffect") > 1;
        },
        [](Fighter& fighter) {
            const int cell = firstFilled(fighter);
            fighter.tick(3 * turnTick);
            EXPECT_EQ(fighter.label(cellPath(cell)), dark);
            EXPECT_EQ(fighter.label(outlinePath(cell)), dark);
        });
}

TEST(Board, DarkMagicTakesThreeCellsAtMostAndNeverGivesOneBack)
{
    Fighter fighter({.progress = {veteran, 8, 10}});
    int taken = 0;
    playUntil(fighter, [&] {
        const int now = countCells(fighter, CellState::Dark);
        return now < std::exchange(taken, now);
    });
    EXPECT_TRUE(fighter.bot().isOver());
    EXPECT_THAT(taken, testing::AllOf(testing::Ge(1), testing::Le(3)));
}

} // namespace
} // namespace tessaloom::test
