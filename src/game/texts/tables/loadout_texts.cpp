#include "game/texts/text_table.h"

namespace tessaloom::game {

namespace {

constexpr TextEntry entries[] = {
    // The page's title
    {"58", {"Vexmire 스킬준비", "Prepare skills for the puzzle battle", "Vexmireスキル準備"}},

    // The notice of an incomplete deck, at rest and on the frames of its animation
    {"59",
     {"스킬은 6개가 모두 장착되어 있어야 게임시작이 됩니다!", "The game will begin when you have 6 skills installed",
      "スキルは、6つのすべて装着されている必要があり、ゲーム開始となります！"}},
    alias("59_1", "59"),
    alias("59_2", "59"),
    alias("59_3", "59"),
    alias("59_5", "59"),
    alias("59_6", "59"),
    alias("59_7", "59"),
    alias("59_8", "59"),
    alias("60", "59"),

    // An empty slot, and the start button
    {"61", {"스킬장착", "Skill \nmounting", "スキル\n装着"}},
    {"62", {"전투시작", "Vexmire \nStart", "戦闘開始"}},

    // An equipped skill in the book
    {"158", {"스킬\n장착", "Skill \nmounting", "スキル\n装着"}},
    alias("159", "158"),
};

} // namespace

TextTable loadoutTexts()
{
    return entries;
}

} // namespace tessaloom::game
