#pragma once

#include "clip/geometry.h"
#include "game/data/numbered.h"

/// Where things stand on the battle screen, in stage units.
namespace tessaloom::game::battleLayout {

using clip::Point;
using clip::Rect;

// The scene.

inline constexpr Rect scene{0, 0, 480, 230};
inline constexpr Point hero{58, 128}; ///< the middle of the figure
inline constexpr Rect vitalGauge{16, 183, 108, 22};
inline constexpr Rect actionPointGauge{16, 205, 108, 22};
inline constexpr float itemSlotSide = 38;

constexpr Point itemSlot(int item)
{
    return {static_cast<float>(item) * 40 - 16, 24};
}

/// The middle of a monster's figure. The fewer there are, the more room each is given.
constexpr Point monster(int slot, int monsters)
{
    constexpr Numbered<float, 4> first{340, 280, 212, 174}, step{0, 118, 106, 86};
    const int row = first.has(monsters) ? monsters : first.size();
    return {first[row] + step[row] * static_cast<float>(slot - 1), 136};
}

inline constexpr clip::Size monsterGaugeSize{70, 22};

constexpr Rect monsterGauge(int slot, int monsters)
{
    return Rect::around({monster(slot, monsters).x + 6, 211}, monsterGaugeSize);
}

// The board.

inline constexpr float cellSide = 90;
inline constexpr Rect board{15, 230, 5 * cellSide, 5 * cellSide};

/// The middle of cell 1 to 25, counted row by row.
constexpr Point cell(int number)
{
    const int row = (number - 1) / 5, column = (number - 1) % 5;
    return {board.left + cellSide * (static_cast<float>(column) + 0.5F),
            board.top + cellSide * (static_cast<float>(row) + 0.5F)};
}

/// Where the marker of a combo in row or column 1 to 5 is put.
constexpr Point rowCombo(int row)
{
    return {180, 253 + cellSide * static_cast<float>(row - 1)};
}

constexpr Point columnCombo(int column, bool isCross)
{
    return {35 + cellSide * static_cast<float>(column - 1), isCross ? 389.F : 390.F};
}

/// Where the middle of a dragged piece can go.
inline constexpr Rect dragArea{50, 275, 380, 465};

// Below the board.

inline constexpr Rect tray{5, 694, 386, 92};
inline constexpr float pieceSide = 72, pieceStep = 74;

constexpr Point queuePlace(int place)
{
    return {50 + pieceStep * static_cast<float>(place - 1), 740};
}

// These three are placed by their top left corners. The box takes the place of the other two when the resets run out.
inline constexpr Rect resetButton{402, 705, 66, 62};
inline constexpr Rect resetCount{410, 769, 50, 26};
inline constexpr Rect randomBox{397, 707, 76, 76};

constexpr Point cornerOf(const Rect& rect)
{
    return {rect.left, rect.top};
}

// Off the stage, where things wait.

inline constexpr Point parkedPiece{500, 0};
inline constexpr Point parkedResetButton{659, 823}, parkedResetCount{667, 887};
inline constexpr float parkedRandomBoxX = 857;

} // namespace tessaloom::game::battleLayout
