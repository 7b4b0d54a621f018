/*
 * Turns the two introduction cards to the frame of a monster or a guide, and writes the monster's
 * name and element lines in the given language.
 */
#include "game/battle/overlay/cards.h"

#include "game/battle/overlay/overlay_look.h"
#include "game/data/tables/monsters.h"

namespace tessaloom::game {
namespace {

constexpr Localized appears{" 등장!", " Appear!", " 登場!"};
constexpr Localized noOwnElement{"속성없음", "Any property", "属性なし"};
constexpr Localized noElement{"없음", "none", "なし"};
constexpr PerElement<Localized> elementNames{{{
    {"불", "Fire", "火"},
    {"물", "Water", "水"},
    {"나무", "Tree", "木"},
    {"바람", "Wind", "風"},
    {"대지", "Earth", "大地"},
    {"어둠", "Darkness", "闇"},
    {"축복", "Blessing", "祝福"},
    {"독", "Poison", "毒"},
}}};

} // namespace

void monsterView(clip::Clip& card, int monsterTypNum, Language language)
{
    if (monsterTypNum == 0) return;
    const MonsterRecord& monster = monsterRecord(monsterTypNum);
    // The card has to turn before its texts are set, because `txt_name` and the `txt_p` lines are
    // not on its empty first frame.
    card.gotoAndStop(monsterCardFrame(monsterTypNum));
    card["txt_name"].setText(std::string(monster.name[language]).append(appears[language]));
    for (int line = 1; const Element element : elementLines(monster.element)) {
        // A monster without an element gets None on all three lines: the first then reads "Any
        // property", the other two "none".
        const Localized& none = line == 1 ? noOwnElement : noElement;
        card.child("txt_p", line++).setText((element == Element::None ? none : elementNames[element])[language]);
    }
}

void guideView(clip::Clip& card, Guide guideTypNum)
{
    if (guideTypNum == Guide::None)
        card.setVisible(false);
    else
        card.gotoAndStop(numberOf(guideTypNum));
}

} // namespace tessaloom::game
