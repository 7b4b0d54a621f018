/*
 * Plays on the board of 25 cells and checks how pieces, the random box, completed lines and the
 * monsters' attacks change it. Some tests drag single pieces and look at the next few frames,
 * while others fill chosen cells and then count in steps of turnTick, the time between the stages
 * of a turn. What a cell holds is read through the bot's view of the screen or from the labels and
 * frames of its clips. Random outcomes are reached by trying again or by changing the seed.
 */
#include "game/battle/battle_fixtures.h"
#include "game/data/map_position.h"

#include <set>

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
    // The search goes on while the match differs from what was asked, so false finds the first
    // cell with another label than the piece's.
    int cell = 1;
    while ((fighter.label(cellPath(cell)) == fighter.label("mc_puzzleblock1")) != fitting) ++cell;
    return cell;
}

/// A battle with points and vital to spare.
Preparation longBattle(game::MapPosition position)
{
    return {.progress = {veteran, position.area, position.stage}};
}

TEST(Board, APieceLandsOnTheCellUnderItsMiddleAndTheQueueMovesUp)
{
    Fighter fighter;
    const auto before = fighter.bot().look().queue;
    const int cell = cellFor(fighter, true);
    const clip::Rect box = fighter.box(cellPath(cell));
    fighter.forgetEvents();
    fighter.touchDown(fighter.box("mc_puzzleblock1").centre());
    // The piece was taken by its middle, which now lies just inside the corner of this cell. Most
    // of the piece covers the neighbours, yet this cell must get it.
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
    // These two presses come while the miss is still being played out. They must cost nothing and
    // make no sound.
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
    // Three presses use up all the resets, which leaves the counter empty and moves the button
    // away.
    for (int reset = 0; reset < 3; ++reset) fighter.press("mc_btn_skillreset");
    EXPECT_EQ(fighter.x("mc_btn_skillreset"), 659);
    EXPECT_EQ(fighter.text("txt_resetcount"), "");

    // The box is still empty, so pressing it must not pick up a piece.
    fighter.press("mc_randonskill");
    EXPECT_FALSE(fighter.visible("mc_puzzleblock"));
    fighter.drag("mc_puzzleblock1", "mc_randonskill");
    fighter.tick(4);
    missTimes(fighter, 1);
    // The move into the box and one miss take 40 together, where a plain miss takes 5.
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
    // Read before any frame passes, so that the later differences are the damage of this one turn.
    const int points = fighter.number("txt_charactionpoint"), vital = fighter.number("txt_charvitalnum");
    const int filled = countCells(fighter, CellState::Filled);
    EXPECT_EQ(fighter.label("mc_character"), "공격1");

    fighter.tick(turnTick);
    EXPECT_EQ(fighter.text("mc_vitalminus1.mc_vital.txt_num"),
              "- " + std::to_string(80 - fighter.number("txt_monstervital1")));
    fighter.tick(turnTick);
    EXPECT_EQ(fighter.label("mc_monsterlload1"), "공격");
    // The line had five cells and one of them stays taken, so four come back. With 9 filled cells,
    // 25 - 9 + 4 = 20 are free.
    EXPECT_EQ(countCells(fighter, CellState::Free), 25 - filled + 4);

    // Pieces cannot be picked up while the monsters are attacking, only after the turn is over.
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
    Fighter fighter(longBattle({15, 19}));
    // Cell 9 comes last and completes its row and its column together.
    fill(fighter, {6, 7, 8, 10, 4, 14, 19, 24, 9});
    EXPECT_EQ(fighter.frame("mc_skillinterval2"), 2);
    fighter.tick(2 * turnTick - 1);
    // Nine cells were filled and eight are free again. The one where the lines cross holds the
    // lucky block.
    EXPECT_EQ(countCells(fighter, CellState::Free), 24);
    EXPECT_THAT(fighter.label(cellPath(9)), StartsWith("행운블록"));
    EXPECT_EQ(fighter.frame(outlinePath(9)), 2);
}

TEST(Board, AResetBonusBringsTheParkedButtonBack)
{
    Fighter fighter(longBattle({15, 20}));
    while (fighter.sees("mc_btn_skillreset")) fighter.press("mc_btn_skillreset");
    // Each piece dropped on the box changes what it holds, so this repeats until the wanted bonus
    // turns up.
    fighter.waitUntil([&] {
        fighter.drag("mc_puzzleblock1", "mc_randonskill");
        fighter.tick(4);
        return fighter.label("mc_randonskill") == "리셋포인트보너스";
    });
    // The bonus goes on the first cell, and the other four complete the top row with it.
    fighter.drag("mc_randonskill", cellPath(1));
    fill(fighter, {2, 3, 4, 5});

    EXPECT_EQ(fighter.label(outlinePath(1)), "리셋포인트보너스");
    EXPECT_EQ(fighter.text("txt_resetcount"), "1");
    EXPECT_TRUE(fighter.sees("mc_btn_skillreset"));
    EXPECT_EQ(fighter.x("mc_randonskill"), 857);
}

TEST(Board, ASkeletonKnocksTheFirstPieceOffUnlessDarkMagicTookIt)
{
    std::set<std::pair<bool, bool>> attacksSeen;
    // Two effects that may or may not occur make four cases. New seeds are tried until each has
    // been seen, and the test fails if 59 are not enough.
    for (std::uint32_t seed = 1; attacksSeen.size() < 4; ++seed) {
        ASSERT_LT(seed, 60U);
        Preparation preparation = longBattle({9, 10});
        preparation.device.seed = seed;
        Fighter fighter(preparation);
        // Pieces 7 and 13 stand alone, and the bottom row completes a line that starts the
        // monsters' turn.
        fill(fighter, {7, 13, 21, 22, 23, 24, 25});
        const std::string skill = fighter.label(cellPath(7));
        fighter.tick(2 * turnTick);
        const bool isFlipped = fighter.frame("mc_pieceflipeffect") > 1;
        const bool isDarkened = fighter.frame("mc_piecedarkeffect") > 1;
        attacksSeen.emplace(isFlipped, isDarkened);
        // The effects are only running at this point. The cells are compared after the turn has
        // finished.
        fighter.tick(3 * turnTick);

        const bot::Sight sight = fighter.bot().look();
        // Dark magic wins when both happen: the cell is then dark and not free.
        const CellState expected = isDarkened ? CellState::Dark : isFlipped ? CellState::Free : CellState::Filled;
        EXPECT_EQ(sight.cells[7 - 1].state, expected);
        EXPECT_EQ(sight.cells[7 - 1].look, isDarkened ? dark : skill);
        EXPECT_EQ(sight.cells[13 - 1].state, CellState::Filled);
    }
}

TEST(Board, DarkMagicTakesThreeCellsAtMostAndNeverGivesOneBack)
{
    Fighter fighter(longBattle({8, 10}));
    int taken = 0;
    playUntil(fighter, [&] {
        const int now = countCells(fighter, CellState::Dark);
        // The exchange stores the new count and returns the last one, so the condition holds only
        // when a cell was given back, say from 2 to 1. That would stop the play early and fail the
        // check below.
        return now < std::exchange(taken, now);
    });
    EXPECT_TRUE(fighter.bot().isOver());
    EXPECT_THAT(taken, testing::AllOf(testing::Ge(1), testing::Le(3)));
}

} // namespace
} // namespace tessaloom::test
