/*
 * Holds the words that lead a new player through the first battle, from placing a skill to the
 * closing reward, in Korean, English and Japanese. The catalogue takes the table in through
 * firstBattleTexts and finds each text by its key. Line breaks are set by hand for each language,
 * because the three need different widths. The rules of the battle are written out as words and
 * numbers, so a change to those rules has to be repeated here in all three languages.
 */
#include "game/texts/text_table.h"

namespace tessaloom::game {

namespace {

// Adjacent literals join into one text and only a comma starts the next language, so a comma lost
// or added would shift the words to the wrong one. A highlight runs from "[[" over any line breaks
// to "]]", and each language places its own. In "154" the amount stands on the sixth line in all
// three languages, after two empty lines and the heading; the picture beside it is not in the
// text, so adding or dropping a line above would part the two.
constexpr TextEntry entries[] = {
    // Moves
    {"146",
     {"아래의 스킬을 끌어서 위 퍼즐판의\n"
      "같은 스킬 칸에 놓아 보세요.\n"
      "[[가로나 세로 한 줄이 완성되면\n"
      "스킬의 공격력을 계산해 공격해요!]]",
      "Drag a skill from the bottom onto\n"
      "a matching cell on the board.\n"
      "Complete a row or a column, and\n"
      "[[the power of its skills adds up\n"
      "to strike the monster!]]",
      "下のスキルを、盤面にある\n"
      "同じスキルのマスへドラッグ！\n"
      "[[縦か横の1列がそろうと、\n"
      "スキルの攻撃力を計算して攻撃します！]]"}},
    {"147",
     {"퍼즐판에 같은 스킬이 없을 때는\n"
      "아무 곳에나 놓아도 돼요. [[대신\n"
      "바이탈이 줄어드니 조심하세요!]]",
      "If no skill on the board matches,\n"
      "you can drop the piece anywhere.\n"
      "[[But be careful: a drop like that\n"
      "costs you some vital!]]",
      "盤面に同じスキルがないときは、どこに\n"
      "[[置いてもかまいません。\n"
      "ただし、そのぶんバイタルが\n"
      "減るので気をつけて！]]"}},

    // The reset button and the random box; the blanks leave room for their pictures
    {"148",
     {"             리셋 버튼을 누르면 아래의\n"
      "             스킬이 새로 나와요. [[리셋은\n"
      "             횟수가 정해져 있어요!]]",
      "             Tap the reset button to\n"
      "             get a fresh set of skills\n"
      "             at the bottom. [[You only\n"
      "             have a few resets!]]",
      "             リセットボタンを押すと、\n"
      "             下のスキルが新しく\n"
      "             配られます。[[ただし、\n"
      "              回数には限りがあります！]]"}},
    {"149",
     {"             남은 리셋 횟수가 0이 되면\n"
      "             랜덤 스킬 상자가 나타나요.\n"
      "             스킬을 끌어다 넣으면\n"
      "             새 스킬이 무작위로 나와요.\n"
      "[[상자를 쓸 때마다 행동포인트와\n"
      "바이탈이 줄어들어요!]]",
      "             When your resets are\n"
      "             down to 0, a random\n"
      "             skill box appears.\n"
      "             Drag a skill onto it to\n"
      "get a new one at random.\n"
      "[[Each use costs you\n"
      "action points and vital!]]",
      "             リセットの残り回数が\n"
      "              0になると、ランダム\n"
      "              スキルの箱が現れます。\n"
      "              スキルを箱へドラッグすると\n"
      "新しいスキルがランダムで出ます。\n"
      "[[使うたびに、行動ポイントと\n"
      "バイタルを消費します！]]"}},

    // The cross
    {"150",
     {"가로와 세로를 동시에 완성하면\n"
      "[[공격력이 높은 특별한 스킬이 생겨요!]]",
      "Complete a row and a column\n"
      "at the same time to make a special\n"
      "skill with mighty attack power!",
      "縦と横の列を同時にそろえると、\n"
      "攻撃力の高い\n"
      "特別なスキルが生まれます！"}},

    // The gauges and their captions
    {"151",
     {"위에는 내 바이탈이,\n"
      "아래에는 행동포인트가 표시돼요.\n"
      "바이탈이나 행동포인트가\n"
      "0이 되면 전투에서 패배해요.\n"
      "[[아래의 스킬을 한 번 끌어 놓을 때마다\n"
      "행동포인트가 1씩 줄어요!]]",
      "Your vital is shown at the top,\n"
      "and your action points below.\n"
      "If either of them drops to 0,\n"
      "you lose the battle.\n"
      "[[Each skill you drag from the\n"
      "bottom costs 1 action point!]]",
      "上には自分のバイタル、\n"
      "下には行動ポイントが表示されます。\n"
      "どちらかが0になると、\n"
      "戦闘に負けてしまいます。\n"
      "[[下のスキルをドラッグするたびに、\n"
      "行動ポイントを1消費します！]]"}},
    {"151.2", {"바이탈", "Vital", "バイタル"}},
    {"151.3", {"행동포인트", "Act point", "行動ポイント"}},
    {"152",
     {"화면 위에는 몬스터의 바이탈과\n"
      "속성이 표시돼요. [[유리한 속성으로\n"
      "공격하면 공격력이 2배,\n"
      "불리한 속성이면 절반,\n"
      "그 밖에는 원래 공격력 그대로예요.]]\n"
      "몬스터를 모두 물리치면 승리!",
      "Up top you can see the monster's\n"
      "vital and its element.\n"
      "Hit its weakness for double damage.\n"
      "An element it resists deals half,\n"
      "and the rest deal normal damage.\n"
      "Defeat every last monster, and the battle is yours!",
      "画面の上には、モンスターの\n"
      "バイタルと属性が表示されます。\n"
      "有利な属性で攻撃すると2倍、\n"
      "不利な属性では半分、\n"
      "それ以外は通常の攻撃力です。\n"
      "モンスターをすべて倒せば\n"
      "勝利です！"}},
    alias("152.2", "151.2"),

    // Into the fight
    {"153",
     {"이제 아래의 스킬을 위의 같은 칸으로\n"
      "끌어 놓아 전투를 시작해 보세요.\n"
      "\n"
      "[[파이팅!]]",
      "Now drag a skill up onto its match\n"
      "on the board to start the fight.\n"
      "[[Go!]]",
      "さあ、下のスキルを\n"
      "盤面の同じマスへドラッグして、\n"
      "戦闘を始めましょう。\n"
      "[[がんばって！]]"}},

    // The reward; its picture stands to the left of the amount
    {"154",
     {"축하합니다!\n"
      "튜토리얼을 모두 마쳤어요.\n"
      "\n"
      "보상\n"
      "\n"
      "         10\n"
      "\n"
      "\n"
      "\n"
      "[[이제 Tessaloom에서\n"
      "즐거운 여행을 시작해 보세요!]]",
      "Congratulations!\n"
      "You've finished the tutorial.\n"
      "\n"
      "Reward\n"
      "\n"
      "         10\n"
      "\n"
      "\n"
      "\n"
      "[[Have a wonderful journey\n"
      "in Tessaloom!]]",
      "おめでとうございます！\n"
      "チュートリアルはこれで終了です。\n"
      "\n"
      "補償\n"
      "\n"
      "         10\n"
      "\n"
      "\n"
      "\n"
      "[[それでは、Tessaloomで\n"
      "すてきな旅を！]]"}},
};

} // namespace

// The entries are constants with static storage, so the views that the catalogue keeps of their
// keys and words hold until the program ends. A new entry needs a key that no other table uses.
// "152.2" shares the caption of "151.2", so a new word for vital there changes both, while the
// running sentences have to be changed one by one.
TextTable firstBattleTexts()
{
    return entries;
}

} // namespace tessaloom::game
