/*
 * Holds the words of the cards that introduce special pieces, dark magic and new monsters, and of
 * the area-clear banner. A card with several blocks of text has one entry for each, the later ones
 * under keys such as "123.2".
 */
#include "game/texts/text_table.h"

namespace tessaloom::game {

namespace {

// The bonuses of 30, 2 and 1 and the 10 gems are fixed words that no code fills in, so they must
// be kept equal to what the game really gives. The legend "126" is a single text of three lines,
// so their order matters.
constexpr TextEntry entries[] = {
    // Bonus pieces
    {"123",
     {"가끔 보너스 스킬이 나타나요!\n보너스 스킬은 퍼즐판의\n어느 칸에나 놓을 수 있어요.",
      "Bonus skills turn up by chance!\nYou can put a bonus skill\nanywhere on the board.",
      "ときどきボーナススキルが\n現れます！\nボーナススキルは盤面の\nどこにでも置けます。"}},
    {"123.2", {"바이탈\n+30", "Vital\n+30", "バイタル\n+30"}},
    {"123.3", {"행동포인트\n+2", "Action points \n+2", "行動ポイント\n+2"}},
    {"123.4", {"리셋포인트\n+1", "Reset point\n+1", "リセットポイント\n+1"}},

    // The lucky piece
    {"124",
     {"가끔 행운스킬이 나타나요!\n행운스킬은 공격력이 아주 높고,\n퍼즐판의 어느 칸에나\n놓을 수 있어요.",
      "Lucky skills turn up by chance!\nA lucky skill hits very hard,\nand you can put it\nanywhere on the board.",
      "ときどき幸運スキルが現れます！\n幸運スキルは攻撃力がとても高く、\n盤面のどこにでも\n置くことができます。"}},
    {"124.2", {"행운스킬", "Lucky skill", "幸運スキル"}},

    // Dark magic
    {"125",
     {"몬스터가 가끔 퍼즐판의 한 칸에\n어둠의마법을 걸어요!\n어둠의마법에 걸린 칸은\n스킬 공격에 쓸 수 없어요.",
      "Now and then a monster casts\n"
      "dark magic on a cell of the board!\n"
      "A cell under dark magic can no\n"
      "longer be part of a skill attack.",
      "モンスターはときどき\n"
      "盤面のマスに\n"
      "闇の魔法をかけてきます！\n"
      "闇の魔法にかかったマスは\n"
      "スキル攻撃に使えなくなります。"}},
    {"125.2", {"어둠의마법", "Dark magic", "闇の魔法"}},

    // The legend of a new monster's card
    {"126", {"속성\n강함\n약함", "Property\nStrength\nWeakness", "属性\n強さ\n弱"}},

    // The area-clear banner
    {"127", {"젬 10 보상", "10 gem earned! earned!", "ジェム10獲得！"}},
};

} // namespace

TextTable guideCardTexts()
{
    return entries;
}

} // namespace tessaloom::game
