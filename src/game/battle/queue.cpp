/*
 * Keeps the queue of pieces in the battle state and on its clips in step, as putPiece writes to
 * both. The number of resets left decides what is on offer beside the pieces: mcBtnSkillreset
 * brings in the random box when the last one is spent, and gainResets brings the button back.
 * closeQueue and openQueue frame a turn, and share dragMode between them.
 */
#include "game/battle/queue.h"

#include "game/battle/battle_layout.h"
#include "game/battle/look/tiles.h"
#include "game/battle/readouts.h"
#include "game/ui/motions.h"

namespace tessaloom::game {
namespace {

using namespace battleLayout;

Piece newPiece(Battle& battle)
{
    return rollPiece(bandOf(battle.map(), battle.position().stage), battle.game.state.deck, battle.game.random);
}

void putPiece(Battle& battle, int place, const Piece& piece, const clip::Motion& arrival)
{
    battle.state.setPuzzlePiece[place] = piece;
    showPiece(battle.child("mc_puzzleblock", place), piece, arrival);
}

void dealQueue(Battle& battle)
{
    for (int place = 1; place <= queueLength; ++place) putPiece(battle, place, newPiece(battle), dealtTo(place));
}

void mcBtnSkillreset(Battle& battle)
{
    dealQueue(battle);
    --battle.hero().skillResetCountNum;
    showResets(battle);
    // With 2 resets left, a press leaves 1 and the button stays; the next press leaves 0 and the
    // random box takes over.
    if (battle.hero().skillResetCountNum > 0) return;

    battle["mc_btn_skillreset"].setPosition(parkedResetButton);
    battle["txt_resetcount"].setPosition(parkedResetCount);
    // This clears the 0 that showResets has just written. It also means that the next gain appears
    // without a bump, as showNumber skips that for an empty field.
    battle["txt_resetcount"].setText("");
    battle["mc_randonskill"].setPosition(cornerOf(randomBox));
    battle["mc_randonskill.mc_tile"].animate(bump());
}

} // namespace

void puzzlePieceInit(Battle& battle)
{
    showResets(battle);
    dealQueue(battle);
}

void puzzlePieceSet(Battle& battle, int place)
{
    // Runs from front to back, so each piece is read before its place is overwritten. With five
    // places, taking 3 moves 4 to 3 and 5 to 4, and the new piece goes to 5. Taking the last place
    // skips the loop.
    for (; place < queueLength; ++place)
        putPiece(battle, place, battle.state.setPuzzlePiece[place + 1], shiftedTo(place));
    putPiece(battle, queueLength, newPiece(battle), shiftedTo(queueLength));
}

void gainResets(Battle& battle, int resets)
{
    battle.hero().skillResetCountNum += resets;
    battle["mc_btn_skillreset"].setPosition(cornerOf(resetButton));
    battle["txt_resetcount"].setPosition(cornerOf(resetCount));
    battle["mc_randonskill"].setX(parkedRandomBoxX);
    showResets(battle);
    showGain(battle["mc_btn_skillreset"], resets);
}

void closeQueue(Battle& battle)
{
    battle.state.dragMode = true;
    for (int place = 1; place <= queueLength; ++place) battle.child("mc_puzzleblock", place).animate(queueWaits());
    battle["mc_randonskill"].animate(queueWaits());
}

void openQueue(Battle& battle)
{
    battle.state.dragMode = false;
    // When the battle is over, dragMode is still cleared, but the pieces stay as closeQueue left
    // them.
    if (!battle.state.isGame) return;
    for (int place = 1; place <= queueLength; ++place) battle.child("mc_puzzleblock", place).animate(queueWakes(place));
    battle["mc_randonskill"].animate(queueWakes(queueLength + 1));
}

void wireQueue(Battle& battle)
{
    battle["mc_btn_skillreset"].onPress([&battle] { mcBtnSkillreset(battle); });
}

} // namespace tessaloom::game
