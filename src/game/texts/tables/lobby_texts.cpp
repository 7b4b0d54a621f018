/*
 * Holds the words of the title, the lobby's buttons and the ranking page. A menu button has two
 * keys, such as "7" and "8", and the second takes its words from the first, so a label is changed
 * in one place.
 */
#include "game/texts/text_table.h"

namespace tessaloom::game {

namespace {

constexpr TextEntry entries[] = {
    // The title
    {"1", {"Tessaloom", "Tessaloom", "Tessaloom"}},
    {"2", {"꿈속으로", "Go into a zizod", "夢の中に入る"}},

    // The mission and rewarded-video buttons
    {"3", {"미션", "Mission", "ミッション"}},
    {"4", {"광고보고\n드림받기", "Get \nZizod \nReport \nAd", "広告を\n見ドリーム\n受信"}},

    // The five menu buttons
    {"7", {"정보", "Info", "情報"}},
    selected("8", "7"),
    {"9", {"스킬", "Skill", "スキル"}},
    selected("10", "9"),
    {"11", {"상점", "Shop", "店"}},
    selected("12", "11"),
    {"13", {"랭킹", "Ranking", "ランキング"}},
    selected("14", "13"),
    {"15", {"업적", "Achieve\n\n\n\nments", "業績"}},
    selected("16", "15"),

    // The ranking page
    alias("56", "13"),
    {"57",
     {"※ 랭킹은 주기적으로 초기화 됩니다!", "※ Ranking will be initialized weekly!",
      "※ランキングは定期的に初期化され！"}},
};

} // namespace

TextTable lobbyTexts()
{
    return entries;
}

} // namespace tessaloom::game
