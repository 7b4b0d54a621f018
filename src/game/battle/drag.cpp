/*
 * One shared clip carries the piece in hand from press to drop. The release looks at what lies
 * under the clip's middle: a fitting free cell takes the piece and the lines are checked, while
 * anything else is a miss, which costs an action point at once and vital when its animation ends.
 * dragMode is set at the press and cleared by parkPiece, so no second piece can be taken while one
 * is dragged or failing.
 */
#include "game/battle/drag.h"

#include "game/battle/battle_layout.h"
#include "game/battle/cells.h"
#include "game/battle/hero.h"
#include "game/battle/line_clear.h"
#include "game/battle/look/frames.h"
#include "game/battle/look/tiles.h"
#include "game/battle/queue.h"
#include "game/ui/motions.h"

namespace tessaloom::game {
namespace {

constexpr int missCost = 5, missCostAfterRandomBox = 20;

bool canPickUp(const BattleState& state)
{
    return state.isGame && !state.dragMode;
}

void onStartDrag(Battle& battle, const Piece& piece)
{
    clip::Stage& stage = battle.game.screen.stage;
    Clip& dragged = battle["mc_puzzleblock"];
    battle.state.dragMode = true;
    battle.state.currentPuzzlePiece = piece;
    showPiece(dragged, piece, pickedUp());
    dragged.setVisible(true);
    dragged.setPosition(stage.pointer());
    // The area ends at x 430 and y 740, which lies inside the random box's rectangle, so the
    // middle of a piece can still reach the box.
    stage.startDrag(dragged, battleLayout::dragArea);
}

void mcPuzzleblock(Battle& battle, int place)
{
    if (!canPickUp(battle.state)) return;
    // The piece is copied into the hand before puzzlePieceSet is given its place to work on.
    onStartDrag(battle, battle.state.setPuzzlePiece[place]);
    puzzlePieceSet(battle, place);
}

void mcRandonskill(Battle& battle)
{
    Clip& box = battle["mc_randonskill"];
    // The rest frame stands for an empty box. Going back to it below means that each piece from
    // the box can be taken once.
    if (!canPickUp(battle.state) || box.frame() == restFrame) return;
    box.gotoAndStop(restFrame);
    onStartDrag(battle, battle.state.randomPuzzleFloor);
}

/// Empties the player's hand.
void parkPiece(Battle& battle)
{
    Clip& dragged = battle["mc_puzzleblock"];
    dragged.setPosition(battleLayout::parkedPiece);
    dragged.gotoAndStop(restFrame);
    dragged.setVisible(false);
    battle.state.dragMode = false;
}

void fillRandomBox(Battle& battle)
{
    Game& game = battle.game;
    game.gameEffectSound(Sound::RandomBox);
    // Set before the miss is settled, so the very drop that fills the box already costs 20 instead
    // of 5.
    battle.state.isRandomSkill = true;
    battle.state.randomPuzzleFloor = rollRandomBox(game.state.deck, game.random);
    battle["mc_randonskill"].gotoAndStop(labelOf(battle.state.randomPuzzleFloor));
    battle["mc_randonskill.mc_tile"].animate(bump());
}

// A word fits any free cell, whatever it holds. A skill fits only where the cell holds the same
// skill.
bool fits(const Piece& piece, const BoardCell& cell)
{
    const Skill* skill = std::get_if<Skill>(&piece);
    return !skill || cell.setPuzzleFloor == *skill;
}

void placePiece(Battle& battle, int cell)
{
    battle.game.gameEffectSound(Sound::PiecePlaced);
    // A word gives the cell new content, whereas a skill already equals what the cell holds, as
    // fits has checked.
    if (const auto* word = std::get_if<PieceWord>(&battle.state.currentPuzzlePiece)) {
        battle.state.board[cell] = rollWordCell(*word, battle.game.random);
        showCell(battle, cell);
    }
    // puzzleOkCheck finds full lines by this frame, so it has to be set before the check.
    outlineOf(battle, cell).gotoAndStop(cellClip::filledFrame);
    ripple(battle, cell, colorOf(battle.state.board[cell]));
    // Parking clears dragMode, so it comes before the check, which may start a turn that needs
    // dragMode set.
    parkPiece(battle);
    puzzleOkCheck(battle);
}

/// A piece lands on whatever lies under its middle.
void puzzleHitCheck(Battle& battle)
{
    Clip& dragged = battle["mc_puzzleblock"];
    const auto isOver = [&](Clip& target) { return target["mc_hit"].box().contains(dragged.position()); };

    const bool isOverBox = isOver(battle["mc_randonskill"]);
    if (isOverBox) fillRandomBox(battle);
    for (int cell = 1; cell <= cellCount; ++cell) {
        // Cells that are not free are passed over silently. A free cell that refuses the piece
        // plays its sound, and the drop then counts as a miss.
        if (!isOver(battle.child("mc_block", cell)) || !isFree(battle, cell)) continue;
        if (fits(battle.state.currentPuzzlePiece, battle.state.board[cell])) return placePiece(battle, cell);
        battle.game.gameEffectSound(Sound::PieceRefused);
    }

    // This may clear isGame, which puzzleNoOutProc reads at the end of the miss animation to
    // decide whether vital is lost too.
    actionPointMinus(battle);
    dragged.gotoAndPlay(pieceClip::miss);
    if (isOverBox) return; // the cross would hide what came up
    battle["mc_miss"].setPosition(dragged.position());
    battle["mc_miss"].gotoAndPlay(playFrame);
}

void onStopDrag(Battle& battle)
{
    clip::Stage& stage = battle.game.screen.stage;
    // A tap on a piece that is already failing is no second drop.
    if (!stage.isDragging()) return;
    stage.stopDrag();
    puzzleHitCheck(battle);
}

void puzzleNoOutProc(Battle& battle)
{
    parkPiece(battle);
    const int cost = battle.state.isRandomSkill ? missCostAfterRandomBox : missCost;
    if (battle.state.isGame) return hurtHero(battle, cost, '-' + std::to_string(cost));
    // The miss took the last action point, and costs no more than that.
    hurtHero(battle, 0, {});
}

} // namespace

void wireDragging(Battle& battle)
{
    for (int place = 1; place <= queueLength; ++place)
        battle.child("mc_puzzleblock", place).onPress([&battle, place] { mcPuzzleblock(battle, place); });
    battle["mc_randonskill"].onPress([&battle] { mcRandonskill(battle); });
    battle["mc_puzzleblock"].onRelease([&battle] { onStopDrag(battle); });
    battle["mc_puzzleblock"].onFrame(pieceClip::missEnd, [&battle] { puzzleNoOutProc(battle); });
}

} // namespace tessaloom::game
