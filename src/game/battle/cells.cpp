/*
 * The outline clip records whether a cell is free, filled or dark, while the board in the state
 * records what it holds. The two are changed separately: a reroll writes the board alone, and the
 * cell looks the same until it is shown.
 */
#include "game/battle/cells.h"

#include "game/battle/battle_layout.h"
#include "game/battle/look/frames.h"

namespace tessaloom::game {

Clip& outlineOf(Battle& battle, int cell)
{
    return battle.child("mc_block", cell)["mc_outline"];
}

bool isFree(Battle& battle, int cell)
{
    return outlineOf(battle, cell).frame() == cellClip::freeFrame;
}

bool isFilled(Battle& battle, int cell)
{
    return outlineOf(battle, cell).frame() == cellClip::filledFrame;
}

bool isDark(Battle& battle, int cell)
{
    return outlineOf(battle, cell).label() == cellClip::dark;
}

void rerollCell(Battle& battle, int cell)
{
    battle.state.board[cell] = rollSkillCell(battle.game.state.deck, battle.game.random);
}

void showCell(Battle& battle, int cell)
{
    battle.child("mc_block", cell).gotoAndStop(labelOf(battle.state.board[cell]));
}

// There is one ring for the whole board, so a new ripple takes it away from the last.
void ripple(Battle& battle, int cell, clip::Color color)
{
    Clip& ring = battle["mc_ripple"];
    ring.setPosition(battleLayout::cell(cell));
    ring.setPose({.tint = color});
    ring.gotoAndPlay(playFrame);
}

} // namespace tessaloom::game
