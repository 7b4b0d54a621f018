#pragma once

#include "game/battle/battle_state.h"

namespace tessaloom::game {

Clip& outlineOf(Battle& battle, int cell);
bool isFree(Battle& battle, int cell);
bool isFilled(Battle& battle, int cell);
/// Dark magic has taken the cell out of play for good.
bool isDark(Battle& battle, int cell);

/// Gives a cell one of the deck's skills, without showing it yet.
void rerollCell(Battle& battle, int cell);
/// Lets a cell show what it holds.
void showCell(Battle& battle, int cell);
/// Sends a ring out from a cell.
void ripple(Battle& battle, int cell, clip::Color color);

} // namespace tessaloom::game
