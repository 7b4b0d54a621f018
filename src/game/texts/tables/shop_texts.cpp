#include "game/texts/text_table.h"

namespace tessaloom::game {

namespace {

constexpr TextEntry entries[] = {
    // The page's title and its tabs
    alias("43", "11"),
    {"44", {"아이템", "Item", "アイテム"}},
    selected("45", "44"),
    {"46", {"뽑기", "Drawings", "ガチャ"}},
    selected("47", "46"),
    {"48", {"골드", "Gold", "ゴールド"}},
    selected("49", "48"),
    {"50", {"젬", "Gem", "ジェム"}},
    selected("51", "50"),

    // The detail box
    {"54copy", {"보유개수", "Count held", "保有数"}},
    alias("54_1", "54copy"),

    // The drawing
    {"77",
     {"확률적으로 특별한 스킬을 획득할 수 있어요!", "Special skills will be provided statistically!!",
      "確率的にスペシャルススキルが出てきます！"}},
    alias("78", "46"),
};

} // namespace

TextTable shopTexts()
{
    return entries;
}

} // namespace tessaloom::game
