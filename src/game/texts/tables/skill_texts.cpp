/*
 * Supplies the captions of the skill page: its title, the element tabs, the training button and
 * the rewards for using skills. The texts are fixed data, handed out as a span over one constexpr
 * array.
 */
#include "game/texts/text_table.h"

namespace tessaloom::game {

namespace {

// Tab captions come in pairs: the even key holds the text, and the odd key after it repeats that
// text with the highlight flag set. A new wording for 26 therefore serves 27 as well, and a new
// tab needs both entries.
constexpr TextEntry entries[] = {
    // The page's title
    alias("25", "9"),

    // The element tabs, fire to poison
    {"26", {"불", "Fire", "火"}},
    selected("27", "26"),
    {"28", {"물", "Water", "水"}},
    selected("29", "28"),
    {"30", {"나무", "Tree", "木"}},
    selected("31", "30"),
    {"32", {"바람", "Wind", "風"}},
    selected("33", "32"),
    {"34", {"대지", "Earth", "大地"}},
    selected("35", "34"),
    {"36", {"어둠", "Dark\nness", "闇"}},
    selected("37", "36"),
    {"38", {"축복", "Bless\ning", "祝福"}},
    selected("39", "38"),
    {"40", {"독", "Poison", "毒"}},
    selected("41", "40"),

    // The training button
    {"42", {"스킬수련", "Train for \na skill", "スキル修練"}},

    // The rewards for using skills
    {"63", {"스킬 사용 횟수", "Skills count", "スキル使用回数"}},
    {"63_1", {"업적", "Achievements", "業績"}},
    {"64",
     {"스킬 사용 횟수 [[100, 500, 1000]]이상되면 젬을 보상받습니다!",
      "You will be rewarded with gems when the number of times\n"
      " you use your skills reach more than 100, 500, or 1000.",
      "スキル使用回数100、500、1000以上になるとジェムを補償されます"}},
};

} // namespace

TextTable skillTexts()
{
    return entries;
}

} // namespace tessaloom::game
