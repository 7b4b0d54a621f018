/*
 * Holds the words of the daily mission page: its title, the captions of a row, one goal for each
 * mission type and a note. They are constants, handed to the catalogue through missionTexts.
 */
#include "game/texts/text_table.h"

namespace tessaloom::game {

namespace {

// The captions "67", "67.2" and "67.3" are separate blocks of one clip. "67.3" is also repeated by
// "111" in the notices, so new words for it show there too, and removing it would make the
// catalogue throw when it is built.
constexpr TextEntry entries[] = {
    // The page's title, and the captions of a row
    {"66", {"오늘의 미션", "Daily Missions", "デイリーミッション"}},
    {"67", {"목표", "Goal", "目標"}},
    {"67.2", {"진행", "Progress", "進行"}},
    {"67.3", {"보상", "Reward", "補償"}},

    // The goal of each mission type
    {"68", {"Vexmire에서 승리를 하세요!", "Win the puzzle battle!", "Vexmireでの勝利をしてください！"}},
    {"69",
     {"Vexmire에서 젬을 획득하세요!", "Win some gems in the puzzle battle!", "Vexmireでジェムを獲得してください！"}},
    {"70",
     {"Vexmire에서 골드를 획득하세요!", "Win some gold in the puzzle battle!", "Vexmireで金を獲得してください！"}},
    {"71",
     {"Vexmire에서 가로와 세로 줄을 동시에 완성하세요!", "Clear a row and a column at once in the puzzle battle!",
      "Vexmireで縦と横の列を同時に揃えてください！"}},
    {"72",
     {"Vexmire에서 해골병사를 퇴치하세요!", "Defeat skeleton soldiers in the puzzle battle!",
      "Vexmireでスケルトン兵士を退治してください！"}},
    {"73",
     {"Vexmire에서 해골전사(검을 들고있음)를 퇴치하세요!",
      "Eradicate the skeleton warrior(holding a sword) in the puzzle battle!",
      "Vexmireでスケルトン戦士（剣を持っていること）を退治してください！"}},
    {"74",
     {"스킬 메뉴에서 스킬을 수련하세요!", "Train your skills in the skill book!",
      "スキルメニューでスキルを修練してください！"}},

    // The page's note
    {"76",
     {"※ 미션은 하루에 한번 진행 가능하고, 매일 새롭게 바뀝니다.",
      "※ Mission can be done once a day, and is renewed daily. ",
      "※ミッションは、一日に一回進行可能で、毎日更新さ変わります。"}},
};

} // namespace

TextTable missionTexts()
{
    return entries;
}

} // namespace tessaloom::game
