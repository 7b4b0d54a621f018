#pragma once

#include "game/battle/rules/board.h"

#include <string>
#include <string_view>

// The frames and labels by which the battle drives its clips.

namespace tessaloom::game {

/// An effect rests on its first frame and is played from its second.
inline constexpr int restFrame = 1, playFrame = 2;
/// The segment of a gauge or of the reset button that shows a gain.
inline constexpr std::string_view gainLabel = "effect";

/// The label of a piece's look, on the pieces, the random box and the cells alike.
std::string labelOf(const Piece& piece);
/// The label of a cell's look.
std::string labelOf(const BoardCell& cell);
/// The label of a cell's outline while that cell is being cleared.
std::string clearedLabelOf(const BoardCell& cell);

namespace cellClip {
inline constexpr int freeFrame = 1, filledFrame = 2;          // of mc_outline
inline constexpr int plainBacking = 1, clearedBacking = 2;    // of mc_piecebg
inline constexpr std::string_view cleared = "완성";           // of the cell
inline constexpr std::string_view dark = "어둠의마법";        // of the cell and its outline
inline constexpr std::string_view refilled = "생성";          // of the outline; ends free
inline constexpr std::string_view flipped = "조각뒤집힘";     // of the outline; ends free
inline constexpr std::string_view luckyBlockAppears = "활성"; // of the outline; ends filled
} // namespace cellClip

namespace pieceClip {
inline constexpr int skillBacking = 1, wordBacking = 2; // of mc_piece
inline constexpr std::string_view miss = "no";
inline constexpr int missEnd = 106;
} // namespace pieceClip

/// The clear and refill clips, which deal with a line's cells one after another.
namespace lineClip {
constexpr int frameOfPlace(int place)
{
    return playFrame + 3 * (place - 1);
}
inline constexpr int refillFrame = 16;
} // namespace lineClip

namespace heroClip {
inline constexpr std::string_view idle = "일반", attack = "공격", hit = "공격받음", die = "캐릭터다이";
inline constexpr int dieEnd = 148;
inline constexpr std::string_view cheer = "cheer", giveUp = "sad"; // of mc_pose
} // namespace heroClip

namespace monsterClip {
inline constexpr std::string_view attack = "공격", hit = "공격받음", die = "다이";
inline constexpr int dieEnd = 85;
} // namespace monsterClip

/// The action-point gauge has run out on this frame.
inline constexpr int gaugeDefeatFrame = 17;

/// The time between the three ticks of a turn, to which the figures' blows are timed.
inline constexpr int turnTickMs = 900;

} // namespace tessaloom::game
