/*
 * Supplies the texts of the guided tour, from the welcome and the currencies through the pages of
 * the game to the preparation of the first battle. Each entry holds its whole text in Korean,
 * English and Japanese, in that order, with line breaks set by hand and markup left inside the
 * string. The array is only data: nothing here shows a text or decides when its step comes. Texts
 * shown through `addLanguageText` have their markup read by `parseMarkup`, once for each language.
 */
#include "game/texts/text_table.h"

namespace tessaloom::game {

namespace {

// Adjacent literals join into one string, so a line ends only where `\n` is written, and the comma
// after a language's last piece is what parts it from the next language. Without that comma the
// two texts would run together and still compile. Line counts differ by language: 143 takes four
// lines in Korean, five in English and six in Japanese. Six is the tallest text here, so a box
// that serves all of them has to be tried with the longest language, not just with one.
constexpr TextEntry entries[] = {
    // The opening and the currencies
    {"128",
     {"지금부터 게임 도움말을 시작할게요!\n"
      "[[튜토리얼을 끝까지 마치면\n"
      "보상도 받을 수 있어요!]]",
      "Welcome! Let me show you around.\n"
      "Finish this tutorial, and\n"
      "[[a reward will be yours!]]",
      "これからゲームの遊び方を案内します。\n"
      "チュートリアルを最後まで終えると、\n"
      "[[ごほうびがもらえますよ！]]"}},
    {"129",
     {"{icons/gem:}젬         {icons/gold:     }골드       {icons/zizod:     }드림\n"
      "젬과 골드는 Vexmire에서 승리하거나\n"
      "충전해서 얻을 수 있어요.\n"
      "젬, 골드, 드림은 아이템 구입,\n"
      "스킬 습득, 스킬수련 등에 쓰여요.",
      "{icons/gem:}Gem     {icons/gold:     }Gold   {icons/zizod:     }Zizod\n"
      "You get gems and gold by winning\n"
      "puzzle battles, or by topping up.\n"
      "Spend gems, gold and zizod\n"
      "to buy items, learn new skills\n"
      "and train the ones you have.",
      "{icons/gem:}ジェム  {icons/gold:   }ゴールド  {icons/zizod:   }ドリーム\n"
      "ジェムとゴールドは、Vexmireでの\n"
      "勝利やチャージで入手。ジェム、\n"
      "ゴールド、ドリームは、アイテム購入や\n"
      "スキルの習得・修練などに使います。"}},

    // My info and the options
    {"130",
     {"여기서는 레벨과 아이디 같은\n"
      "내 게임 정보를 볼 수 있어요.",
      "Here you can check your level,\n"
      "your ID and other game details.",
      "ここでは、レベルやユーザー名など\n"
      "自分のゲーム情報を\n"
      "確認できます。"}},
    {"131",
     {"여기서는 사운드를 설정하고\n"
      "커뮤니티 링크를 확인할 수 있어요.",
      "Here you can set the sound\n"
      "and find the community link.",
      "ここでは、サウンドを設定したり、\n"
      "コミュニティへのリンクを\n"
      "確認したりできます。"}},

    // The skill book
    {"132",
     {"스킬에는 8가지 속성이 있고,\n"
      "속성마다 강하고 약한 상대가 있어요.\n"
      "\n"
      "스킬속성 상성 \n"
      "불<물<나무<바람<대지<어둠<축복<독",
      "There are eight kinds of skills, each\n"
      "with its strength and its weakness.\n"
      "Skill property incompatible\n"
      "Fire<Water<Tree<Wind<Land\n"
      "<Darkness<Blessing<Poison",
      "スキルには8つの属性があり、\n"
      "それぞれに得意・苦手があります。\n"
      "スキル属性相性\n"
      "火<水<木<風<大地<闇<祝福<毒"}},
    {"133",
     {"스페셜 스킬은 오직 뽑기에서만\n"
      "일정 확률로 얻을 수 있어요.",
      "Special skills come only from\n"
      "the drawing, with a bit of luck.",
      "スペシャルスキルは、ガチャでのみ\n"
      "一定の確率で手に入ります。"}},
    {"134",
     {"일반 스킬은 내 레벨이 오르면\n"
      "하나씩 배울 수 있어요.",
      "As your level rises, you can\n"
      "learn more normal skills.",
      "ノーマルスキルは、レベルが上がると\n"
      "習得できるようになります。"}},
    {"135",
     {"여기서 스킬의 이름과\n"
      "기본공격력을 볼 수 있어요.\n"
      "스킬을 수련하면 스킬 레벨이 올라요.",
      "Here you can see a skill's name\n"
      "and its base damage.\n"
      "Each time you train a skill,\n"
      "its level goes up!",
      "ここでは、スキルの名前と\n"
      "基本攻撃力を確認できます。\n"
      "スキルを修練すると、\n"
      "そのレベルが上がります。"}},

    // The other pages
    {"136",
     {"상점에서는 Vexmire에 도움이 되는\n"
      "아이템을 살 수 있어요. 뽑기에서는\n"
      "운이 좋으면 스페셜 스킬이나\n"
      "스킬수련이 나와요. [[골드와 젬도\n"
      "여기서 충전할 수 있어요!]]",
      "Buy items here to help you in\n"
      "puzzle battles. Or try the drawing:\n"
      "with luck, you'll win a special skill\n"
      "or a skill training.\n"
      "[[Top up gold and gems here, too!]]",
      "ここでは、Vexmireで役立つ\n"
      "アイテムを購入できます。\n"
      "ガチャでは、運がよければスペシャル\n"
      "スキルやスキル修練が当たります。\n"
      "[[ゴールドとジェムのチャージも\n"
      "ここでできますよ！]]"}},
    {"137",
     {"랭킹은 플레이어들의\n"
      "Vexmire 전적으로 정해져요.",
      "Players are ranked by their\n"
      "record in puzzle battles.",
      "ランキングは、プレイヤーの\n"
      "Vexmireの戦績で決まります。"}},
    {"139",
     {"스킬마다 몇 번 썼는지 볼 수 있어요.\n"
      "[[사용 횟수에 따라 젬을 보상으로 받아요!]]",
      "See how many times you've used\n"
      "each skill. [[The more you use\n"
      "a skill, the more gems you earn\n"
      "as a reward!]]",
      "スキルごとの使用回数がわかります。\n"
      "[[回数に応じてジェムがもらえます！]]"}},
    {"140",
     {"여기서는 AREA와 드래곤 던전의\n"
      "장소들을 살펴볼 수 있어요.\n"
      "[[이미 승리한 곳은 번호를 터치하면\n"
      "다시 도전할 수 있어요!]]",
      "Here you can look over each AREA\n"
      "and the dragon dungeon.\n"
      "[[To replay a place you've won,\n"
      "just tap its number!]]",
      "ここでは、AREAとドラゴン\n"
      "ダンジョンの場所を確認できます。\n"
      "[[勝利した場所は、番号をタッチすると\n"
      "もう一度挑戦できます！]]"}},
    {"141",
     {"미션은 하루에 한 번 도전할 수 있어요.\n"
      "[[완료하면 보상을 받아요!]]",
      "Take on these missions once a day.\n"
      "[[Each one you complete\n"
      "earns you a reward!]]",
      "ミッションは1日1回挑戦できます。\n"
      "[[達成すると報酬がもらえます！]]"}},

    // The way into the first battle
    {"142",
     {"지금 내가 있는 지역을 터치하면\n"
      "Vexmire에서 쓸 스킬을 준비하는\n"
      "화면이 열려요.",
      "Tap the area where you're\n"
      "standing now to open the page\n"
      "where you get your skills ready\n"
      "for the puzzle battle.",
      "今いるエリアをタッチすると、\n"
      "Vexmireで使うスキルを\n"
      "準備する画面が開きます。"}},
    {"143",
     {"6개의 슬롯에 스킬을 모두 장착해야\n"
      "전투를 시작할 수 있어요.\n"
      "장착한 스킬을 터치하면\n"
      "슬롯에서 다시 빠져요.",
      "A battle can only start when\n"
      "all six slots hold a skill.\n"
      "Want to take a skill out again?\n"
      "Just tap it in its slot,\n"
      "and off it comes.",
      "6つのスロットすべてに\n"
      "スキルを装着しないと、\n"
      "戦闘は始められません。\n"
      "いちど装着したスキルも、\n"
      "タッチすればいつでも\n"
      "スロットから外せます。"}},
    {"144",
     {"상대할 몬스터의 속성에 맞춰\n"
      "스킬을 장착하고 전투를 시작하면\n"
      "승리할 확률이 높아져요.",
      "Think about the element of the\n"
      "monster you'll face. Equip skills\n"
      "to suit it before you start, and\n"
      "you're more likely to win!",
      "戦うモンスターの属性に合わせて\n"
      "スキルを装着してから挑むと、\n"
      "勝利しやすくなります。"}},
    {"145",
     {"전투를 시작하면 라이프{icons/life:       }1개를 써요.\n"
      "{icons/life:       }는 시간이 지나면 다시 채워져요.",
      "{icons/life:        }1 life is used up\n"
      "each time you start a battle.\n"
      "Don't worry: lives come back\n"
      "by themselves as time passes.",
      "戦闘を始めるたびに、\n"
      "{icons/life:       }ライフを1つ消費します。\n"
      "ライフは時間がたつと回復します。"}},
};

} // namespace

// The markup must stay balanced within each language, though it need not cover the same lines: in
// 128 the double brackets span the last two lines in Korean, but only the last one in English and
// Japanese. Facts such as the six slots, the eight elements, the chain from fire to poison and the
// one life for a battle are written out as words, so a change to those rules has to be carried
// into all three languages by hand.
TextTable tourTexts()
{
    // The array converts to a span that points at it without copying. It has static storage, so
    // the span stays valid after the return.
    return entries;
}

} // namespace tessaloom::game
