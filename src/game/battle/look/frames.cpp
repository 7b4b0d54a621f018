/*
 * Turns a piece or a board cell into the label by which a clip shows its look.
 */
#include "game/battle/look/frames.h"

#include "game/ui/widgets.h"

namespace tessaloom::game {

std::string labelOf(const Piece& piece)
{
    // Indexed by PieceWord, so the order must be that of its values.
    constexpr Numbered<const char*, pieceWordCount> words{"행운", "바이탈보너스", "행동포인트보너스",
                                                          "리셋포인트보너스"};
    if (const Skill* skill = std::get_if<Skill>(&piece)) return skill->code();
    return words[std::get<PieceWord>(piece)];
}

// A piece on the cell goes before a word, and a word before the numbered type.
std::string labelOf(const BoardCell& cell)
{
    if (cell.setPuzzleFloor) return labelOf(*cell.setPuzzleFloor);
    if (cell.word) return labelOf(*cell.word);
    return numbered("행운블록", numberOf(cell.setPuzzleTypeNum));
}

std::string clearedLabelOf(const BoardCell& cell)
{
    return cell.word ? labelOf(*cell.word) : numbered(cellClip::cleared, numberOf(cell.setPuzzleTypeNum));
}

} // namespace tessaloom::game
