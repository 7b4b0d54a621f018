/*
 * A placed piece is checked for full lines, and clearing them runs over two clips. The yield is
 * counted and the turn timer started at once, then the frames of the first clip burst the cells
 * place by place and have the board refilled, and those of the second show the new content.
 * effectLines ties the stages together, so it must not change until the second clip is through.
 */
#include "game/battle/line_clear.h"

#include "game/battle/battle_layout.h"
#include "game/battle/cells.h"
#include "game/battle/hero.h"
#include "game/battle/look/figures.h"
#include "game/battle/look/frames.h"
#include "game/battle/look/tiles.h"
#include "game/battle/queue.h"
#include "game/battle/readouts.h"
#include "game/battle/rules/line_damage.h"
#include "game/battle/skill_use.h"

namespace tessaloom::game {
namespace {

/// The clear and the refill clips are numbered by how many lines they work on.
Clip& clipForLines(Battle& battle, std::string_view family)
{
    // The number must be 1 or 2, since wireLineClears gives handlers to those clips alone.
    return battle.child(family, static_cast<int>(battle.state.effectLines.size()));
}

// This is show only: the missile's element is random and has no bearing on the damage, which lands
// with the timer's first tick.
void heroAttacks(Battle& battle)
{
    const int slot = battle.state.currentSelectMonster;
    battle["mc_character"].gotoAndPlay(numbered(heroClip::attack, slot));
    Clip& missile = battle["mc_character.mc_skilleffect"];
    missile.gotoAndStop(battle.game.random.between(1, elementCount));
    missile.animate(missileFlight(battle.child("mc_monsterlload", slot).position()));
}

// Vital, action points and resets are credited at once, while the damage of the same yield waits
// in the state for the turn timer.
void applyBonuses(Battle& battle, const ClearYield& yield)
{
    if (yield.vital > 0) {
        battle.hero().tqMyVitalNum += yield.vital;
        showVital(battle);
        showGain(battle["mc_charvitalbg"], yield.vital);
    }
    if (yield.actionPoints > 0) {
        battle.hero().tqActionPoint += yield.actionPoints;
        showActionPoints(battle);
        showGain(battle["mc_actionpointbg"], yield.actionPoints);
    }
    if (yield.resets > 0) gainResets(battle, yield.resets);
}

/// Lights a line up, and flags its combo if it has one.
void announce(Battle& battle, Line line, bool isCross)
{
    Clip& beam = battle[line.isRow ? "mc_rowbeam" : "mc_columnbeam"];
    // With five places to a line, 5 / 2 + 1 is place 3, the middle one.
    beam.setPosition(battleLayout::cell(line.cell(lineLength / 2 + 1)));
    beam.gotoAndPlay(playFrame);

    const int bonus = comboBonus(battle.state.board, line);
    if (bonus == 0) return;
    Clip& marker = battle[line.isRow ? "mc_combo1" : "mc_combo2"];
    marker.setPosition(line.isRow ? battleLayout::rowCombo(line.number)
                                  : battleLayout::columnCombo(line.number, isCross));
    marker.gotoAndPlay(playFrame);
    marker["txt_bonus"].setText('+' + std::to_string(bonus));
}

void floorReSet(Battle& battle, const Lines& lines)
{
    BattleState& state = battle.state;
    const bool isCross = crossingOf(lines).has_value();
    battle.game.gameEffectSound(Sound::LineCleared);
    battle.puzzleIntervalTimer.start();
    closeQueue(battle);
    // Has to be set before clipForLines is called below, which picks the clip by the number of
    // these lines.
    state.effectLines = lines;
    if (isCross) ++state.crossAttackNum;
    heroAttacks(battle);

    for (const Line line : lines) {
        // Reads what the cells held when the line was completed, so it must run before the refill.
        // A cell without a skill, such as a lucky block, is passed over.
        for (int place = 1; place <= lineLength; ++place)
            if (const auto skill = state.board[line.cell(place)].setPuzzleFloor) usedPieceSkill(battle.game, *skill);
        announce(battle, line, isCross);
    }
    const ClearYield yield =
        yieldOf(state.board, lines, battle.monster(state.currentSelectMonster).tqVexmireMonsterType);
    state.skillDamageTotalNum = yield.damage;
    applyBonuses(battle, yield);
    clipForLines(battle, "mc_skillinterval").gotoAndPlay(playFrame);
}

void markCleared(Battle& battle, int cell)
{
    // This is still the old content, which gives the burst its colour, because the refill comes
    // after the last place has been marked.
    const BoardCell& content = battle.state.board[cell];
    Clip& block = battle.child("mc_block", cell);
    if (block.label() == cellClip::cleared) return; // a crossing cell bursts once
    block.gotoAndStop(cellClip::cleared);
    block["mc_piecebg"].gotoAndStop(cellClip::clearedBacking);
    block["mc_outline"].gotoAndStop(clearedLabelOf(content));
    Clip& burst = battle.child("mc_burst", cell);
    burst.setPose({.tint = colorOf(content)});
    burst.gotoAndPlay(playFrame);
}

void puzzlePieceReset(Battle& battle)
{
    BattleState& state = battle.state;
    const std::optional<int> crossing = crossingOf(state.effectLines);
    for (const Line line : state.effectLines) {
        for (int place = 1; place <= lineLength; ++place) {
            const int cell = line.cell(place);
            // Without a crossing each cell is simply rerolled. In a cross of row 2 and column 4,
            // the row rerolls cell 9, then the column moves that roll to crossingRefill and puts
            // the lucky block in its place. Rows must come first in effectLines, or the row would
            // overwrite the lucky block.
            if (line.isRow || cell != crossing)
                rerollCell(battle, cell);
            else
                state.crossingRefill = std::exchange(state.board[cell], rollLuckyBlock(battle.game.random));
        }
    }
    clipForLines(battle, "mc_skillproduceinterval").gotoAndPlay(playFrame);
}

void showRefilled(Battle& battle, Line line, int cell)
{
    const BattleState& state = battle.state;
    Clip& block = battle.child("mc_block", cell);
    const bool isCrossing = cell == crossingOf(state.effectLines);
    const bool isLuckyBlock = isCrossing && !line.isRow;
    // Two visits reach a crossing. For row 4 and column 2, the row comes at place 2 and shows
    // crossingRefill, and the column at place 4 replaces it with the lucky block, although the
    // cell is no longer marked as cleared. For row 2 and column 4, the column comes first, and the
    // row's later visit stops here, so the lucky block stays.
    if (block.label() != cellClip::cleared && !isLuckyBlock) return;

    block.gotoAndStop(labelOf(isCrossing && line.isRow ? state.crossingRefill : state.board[cell]));
    block["mc_outline"].gotoAndPlay(isLuckyBlock ? cellClip::luckyBlockAppears : cellClip::refilled);
    block["mc_piecebg"].gotoAndStop(cellClip::plainBacking);
}

/// Lets a clip visit the cells of the cleared lines, place by place. Dark magic that was still in flight when the
/// line was completed keeps the cell that it took.
void wireVisits(Battle& battle, Clip& clip, const std::function<void(Line, int cell)>& visit)
{
    for (int place = 1; place <= lineLength; ++place) {
        // The handler keeps its own copy of the visit, but reads effectLines when the frame plays,
        // so wiring once serves all later clears.
        clip.onFrame(lineClip::frameOfPlace(place), [&battle, visit, place] {
            for (const Line line : battle.state.effectLines)
                if (!isDark(battle, line.cell(place))) visit(line, line.cell(place));
        });
    }
}

} // namespace

// Either way the move costs one action point: at once if no line is full, or else in endTurn,
// after the blows.
void puzzleOkCheck(Battle& battle)
{
    const Lines lines = fullLines([&battle](int cell) { return isFilled(battle, cell); });
    if (lines.empty())
        actionPointMinus(battle);
    else
        floorReSet(battle, lines);
}

void wireLineClears(Battle& battle)
{
    for (const int lines : {1, 2}) {
        Clip& clear = battle.child("mc_skillinterval", lines);
        wireVisits(battle, clear, [&battle](Line, int cell) { markCleared(battle, cell); });
        // The refill frame has to lie behind the frames of all places, since markCleared reads the
        // old content.
        clear.onFrame(lineClip::refillFrame, [&battle] { puzzlePieceReset(battle); });
        wireVisits(battle, battle.child("mc_skillproduceinterval", lines),
                   [&battle](Line line, int cell) { showRefilled(battle, line, cell); });
    }
}

} // namespace tessaloom::game
