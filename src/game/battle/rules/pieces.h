#pragma once

#include "game/data/map_position.h"
#include "game/data/state/deck.h"

#include <variant>

namespace tessaloom::game {

class Random;

/// The pieces that fit any free cell.
enum class PieceWord { Lucky = 1, VitalBonus, ActionPointBonus, ResetBonus };

inline constexpr int pieceWordCount = 4;
inline constexpr auto allPieceWords = enumerators<PieceWord, pieceWordCount>();

using Piece = std::variant<Skill, PieceWord>;

inline constexpr int queueLength = 5;
using PieceQueue = Numbered<Piece, queueLength>;

/// What a stage's queue holds besides the deck's skills.
enum class PieceBand { Plain, Bonus, Lucky };

PieceBand bandOf(GameType map, int stage);

/// One of the deck's entries, each equally likely. A battle's deck has no empty slot.
DeckEntry drawEntry(const BattleDeck& deck, Random& random);
/// A new piece for the queue.
Piece rollPiece(PieceBand band, const BattleDeck& deck, Random& random);
/// What the random box makes of a piece.
Piece rollRandomBox(const BattleDeck& deck, Random& random);

} // namespace tessaloom::game
