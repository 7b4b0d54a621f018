#pragma once

#include "game/data/element.h"
#include "game/data/map_position.h"

#include <array>

namespace tessaloom::game {

/// The board features that a guide card explains. The number is the card's frame.
enum class Guide { None, BonusPieces, LuckyPiece, DarkMagic };

/// What a stage introduces before its battle.
struct StageCards {
    int monsterTypNum = 0; ///< the monster first met here, or 0
    Guide guideTypNum = Guide::None;

    bool operator==(const StageCards&) const = default;
};

StageCards cardsOf(GameType map, MapPosition position, bool isTutorialDone);

/// What a monster's card lists: its own element, the one it resists, and the one it is weak against.
std::array<Element, 3> elementLines(Element own);

} // namespace tessaloom::game
