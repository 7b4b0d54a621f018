#pragma once

#include "game/data/element.h"

#include <array>
#include <optional>
#include <string>

namespace tessaloom::bot {

enum class CellState { Free, Filled, Dark, Changing };

struct SeenCell {
    std::string look;
    CellState state = CellState::Free;
};

/// The board and the queue as the screen shows them. Pieces and cells are told apart by their looks' labels.
struct Sight {
    std::array<SeenCell, 25> cells;
    std::array<std::string, 5> queue;
    game::Element target = game::Element::None; ///< of the monster under attack
};

struct Move {
    int place = 1, cell = 1; ///< from 1, as the clips are numbered
    bool completesLine = false;
    bool isAimless = false; ///< it begins a new line and leaves the pieces on the board waiting
};

/// The placement that does most for the fullest and strongest lines; nothing when no piece fits anywhere.
std::optional<Move> bestMove(const Sight& sight);

} // namespace tessaloom::bot
