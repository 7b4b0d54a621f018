/*
 * Tests the battle's arithmetic and choices as plain function calls, with no screen or player. The
 * functions under test set the budget of action points, roll pieces, find full lines, add up what
 * a line yields, pick the monster that acts and work out the rewards. Most tests are tables of
 * input and expected result, and small helpers write a line or lay out a board in a few letters.
 * The random rolls use a fixed seed, so their counts repeat from run to run.
 */
#include "game/battle/rules/action_points.h"
#include "game/battle/rules/line_damage.h"
#include "game/battle/rules/monster_turn.h"
#include "game/battle/rules/rewards.h"
#include "game/data/random.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace tessaloom::game {
namespace {

using enum Element;
constexpr GameType Area = GameType::Area, Dungeon = GameType::Dungeon;

constexpr Line row(int number)
{
    // The flag tells a row from a column, and the number counts from 1.
    return {true, number};
}

constexpr Line column(int number)
{
    return {false, number};
}

/// Lays out a line from letters: a to e are five fire skills, * a lucky piece, and V, A and R the bonuses.
void lay(Board& board, Line line, std::string_view letters, int damage)
{
    const std::map<char, PieceWord> bonuses{
        {'V', PieceWord::VitalBonus}, {'A', PieceWord::ActionPointBonus}, {'R', PieceWord::ResetBonus}};
    // Places run from 1 to 5 in the order of the letters. A letter's distance from a gives the
    // skill's number, so c is fire skill 3, and equal letters are equal skills. Cells outside the
    // line are left as they were.
    for (int place = 1; const char letter : letters) {
        BoardCell& cell = board[line.cell(place++)];
        if (letter == '*')
            cell = {.word = PieceWord::Lucky, .setPuzzleDamageNum = damage};
        else if (bonuses.contains(letter))
            cell = {.word = bonuses.at(letter)};
        else
            cell = {Skill{Fire, SkillKind::Normal, letter - 'a' + 1}, {}, Fire, damage};
    }
}

TEST(BattleRules, TheBudgetFollowsTheMonstersTheDeckAndTheMap)
{
    const struct {
        GameType map;
        MapPosition stage;
        int points;
    } cases[] = {{Area, {1, 1}, 32},  {Area, {1, 20}, 44}, {Area, {3, 15}, 41},
                 {Area, {3, 20}, 79}, {Area, {8, 4}, 67},  {Dungeon, {5, 16}, 254}};
    for (const auto& [map, stage, points] : cases) {
        Progress progress;
        progress.setPosition(map, stage);
        // The budget is worked out from the vital of the whole lineup, so the slots are added up
        // first.
        int vital = 0;
        for (const MonsterSlot& slot : lineupOf(map, stage).slots) vital += slot.tqVexmireMonsterVital;
        EXPECT_EQ(actionPointProc(vital, startingDeck(), map, progress), points) << stage.area << '-' << stage.stage;
    }
}

TEST(BattleRules, EachStageHasItsBandOfPieces)
{
    for (const auto& [map, expected] : {std::pair{Area, "..bbbbllll..bbbbllll"}, {Dungeon, "..bbblll..bbblll"}}) {
        // Writes one sign for each stage, so the comparison also covers the number of stages: 20
        // in an area and 16 in a dungeon.
        std::string bands;
        for (int stage = 1; stage <= sizeOf(map).stages; ++stage) bands += ".bl"[numberOf(bandOf(map, stage))];
        EXPECT_EQ(bands, expected);
    }
}

TEST(BattleRules, RarePiecesComeAtTheirOdds)
{
    constexpr int rolls = 30000;
    const BattleDeck deck = startingDeck();
    Random random(1);
    // Rolls 30000 pieces and counts the special words among them. The margin is 15 percent of the
    // expected count, so 600 may be off by 90, while an expected 0 has no margin and a single such
    // piece fails the test.
    const auto expectCounts = [&](const auto& roll, Numbered<int, pieceWordCount> expected) {
        Numbered<int, pieceWordCount> counts;
        for (int i = 0; i < rolls; ++i)
            if (const Piece piece = roll(); const auto* word = std::get_if<PieceWord>(&piece)) ++counts[*word];
        for (const PieceWord word : allPieceWords) EXPECT_NEAR(counts[word], expected[word], expected[word] * 0.15);
    };
    // The four calls draw from one generator in turn, so changing their order or the number of
    // rolls changes the counts of the later ones. 600 in 30000 is one in fifty, and 1000 is one in
    // thirty.
    expectCounts([&] { return rollPiece(PieceBand::Plain, deck, random); }, {0, 0, 0, 0});
    expectCounts([&] { return rollPiece(PieceBand::Bonus, deck, random); }, {0, 600, 600, 600});
    expectCounts([&] { return rollPiece(PieceBand::Lucky, deck, random); }, {1000, 0, 0, 0});
    expectCounts([&] { return rollRandomBox(deck, random); }, {1000, 1000, 1000, 1000});
}

TEST(BattleRules, TheTopRowAndTheLeftColumnAreFound)
{
    // Cells count along the rows, five to each, so row 3 is 11 to 15 and column 4 is 4, 9, 14, 19
    // and 24. In the third case cell 20 is missing, and column 5 is not full. In the fourth, rows
    // 2 and 4 are both full but only the first is reported.
    const std::pair<std::set<int>, Lines> cases[] = {
        {{1, 7, 13, 19, 25}, {}},
        {{5, 10, 15, 20, 25}, {column(5)}},
        {{21, 22, 23, 24, 25, 5, 10, 15}, {row(5)}},
        {{6, 7, 8, 9, 10, 16, 17, 18, 19, 20}, {row(2)}},
        {{11, 12, 13, 14, 15, 4, 9, 19, 24}, {row(3), column(4)}},
    };
    for (const auto& [filled, lines] : cases)
        EXPECT_EQ(fullLines([&cells = filled](int cell) { return cells.contains(cell); }), lines);
    // Row 3 begins after ten cells, and the fourth of its own is 14.
    EXPECT_EQ(crossingOf({row(3), column(4)}), 14);
}

TEST(BattleRules, TheRingDoublesAndHalves)
{
    // A strong element doubles 7 to 14, and a weak one halves it to 3, rounding down. Elements
    // that are not neighbours on the ring, or a None on either side, leave it at 7.
    const std::tuple<Element, Element, int> cases[] = {{Water, Fire, 14},  {Poison, Fire, 3}, {Tree, Fire, 7},
                                                       {Fire, Poison, 14}, {Fire, Water, 3},  {Fire, None, 7},
                                                       {None, Poison, 7},  {None, Fire, 7}};
    for (const auto& [cell, target, damage] : cases)
        EXPECT_EQ(cellDamage(cell, target, 7), damage) << wordOf(cell) << " on " << wordOf(target);
}

TEST(BattleRules, ALineAddsUpItsCellsCombosAndBonuses)
{
    // Each cell deals 7, and each pair of equal neighbours adds 10: aabaa has two pairs and gives
    // 35 + 20. Against Poison the four fire cells deal 14 each but the lucky piece stays at 7,
    // which makes 63. In aV*bc the bonus and the lucky piece, both without a skill, make the pair:
    // 28 + 10. The further figures are vital, action points and resets, 30 for each V and 2 for an
    // A.
    const std::tuple<const char*, Element, ClearYield> cases[] = {
        {"ababa", Tree, {35}},          {"aabaa", Tree, {55}},     {"aaaaa", Tree, {75}},
        {"abc*d", Poison, {63}},        {"aV*bc", Tree, {38, 30}}, {"VaVbA", Tree, {14, 60, 2}},
        {"abRcd", Water, {12, 0, 0, 1}}};
    for (const auto& [letters, target, yield] : cases) {
        Board board;
        lay(board, column(2), letters, 7);
        EXPECT_EQ(yieldOf(board, {column(2)}, target), yield) << letters;
    }
}

TEST(BattleRules, ACrossCountsItsMiddleTwiceAndDealsATenthMore)
{
    Board board;
    lay(board, row(2), "abcVe", 10);
    // Overwrites the shared cell with a V again, so both lines hold the same bonus there. It is
    // counted once for each line, which gives 60 vital, and the tenth of 94 is rounded down to 9.
    lay(board, column(4), "aVbbc", 11);
    // 40 for the row, and 44 and one pair for the column.
    EXPECT_EQ(yieldOf(board, {row(2), column(4)}, Tree), (ClearYield{94 + 9, 60}));
}

TEST(BattleRules, OneSkeletonFlipsAndTheHindmostBossCasts)
{
    Lineup skeletons = lineupOf(Area, {1, 14});
    // Empties the slots one after the other. The flip passes from slot 1 to slot 2 and then to
    // none, so it goes to the first skeleton still standing.
    for (const int slot : {1, 2}) {
        EXPECT_EQ(flippingSlot(skeletons), slot);
        skeletons.slots[slot].tqVexmireMonster = 0;
    }
    EXPECT_EQ(flippingSlot(skeletons), std::nullopt);

    const Lineup three = lineupOf(Area, {1, 10});
    // Casting depends on the map as well as the stage: the same lineup casts on stage 10 of an
    // area and stage 8 of a dungeon, but not the other way round.
    EXPECT_EQ(castingSlot(three, Area, 10), 3);
    EXPECT_EQ(castingSlot(three, Dungeon, 8), 3);
    EXPECT_EQ(castingSlot(three, Area, 8), std::nullopt);
    EXPECT_EQ(castingSlot(three, Dungeon, 10), std::nullopt);
    EXPECT_EQ(castingSlot(lineupOf(Area, {1, 1}), Area, 20), std::nullopt);
}

TEST(BattleRules, RewardsAndAdvance)
{
    constexpr BattleChoice area{Area, GameMode::Progress}, dungeon{Dungeon, GameMode::Progress};
    constexpr BattleChoice replay{Area, GameMode::Replay, 7, 12};
    // A win adds 5 for each area number or 10 for each dungeon number, so 37 in area 4 gives 57,
    // and the doubling comes after it: (40 + 5) * 2 = 90. A loss pays a quarter of the experience
    // in gold, rounded down, so 3 gives 0. Replays get no such addition, stop at 500 gold and
    // leave the position at 7-12. Finishing the last stage also reports the newly opened area.
    const struct {
        Outcome outcome;
        BattleChoice choice;
        MapPosition fought;
        Rewards rewards;
    } cases[] = {
        {{true, 37}, area, {4, 7}, {57, 57, {4, 8}}},        {{true, 0}, area, {15, 20}, {75, 75, {16, 1}, 16}},
        {{true, 0}, dungeon, {2, 16}, {20, 20, {3, 1}, 3}},  {{true, 40, true}, area, {1, 1}, {90, 90, {1, 2}}},
        {{true, 700}, replay, {3, 20}, {700, 500, {7, 12}}}, {{false, 2400}, replay, {3, 5}, {2400, 500, {7, 12}}},
        {{false, 3}, area, {4, 20}, {3, 0, {4, 20}}},        {{false, 10, true}, area, {4, 7}, {20, 5, {4, 7}}},
    };
    for (const auto& [outcome, choice, fought, rewards] : cases)
        EXPECT_EQ(rewardsOf(outcome, choice, fought), rewards) << rewards.exp;
}

} // namespace
} // namespace tessaloom::game
