/*
 * Holds the words of the notices: the daily bonus, a new level, coupons, leaving a battle,
 * updating and quitting. Most entries have words of their own, and the others repeat a key from
 * here or from another table. The catalogue resolves those repeats after it has read all the
 * tables.
 */
#include "game/texts/text_table.h"

namespace tessaloom::game {

namespace {

// "111" takes the word for a reward from "67.3" in the mission table, so the two captions cannot
// drift apart. The keys "155_1" to "155_7" repeat "155" and need no change when its words do. In
// "122" the English and Japanese lines start with blanks, which parseMarkup keeps, so they shift
// the words to the right and are not stray indentation.
constexpr TextEntry entries[] = {
    // The daily bonus
    {"108",
     {"오늘의 보상 획득!\n내일 또 보상을 받을 수 있어요!", "Today's reward earned!\nYou can get a reward tomorrow too!",
      "今日の報酬獲得！\n明日また報酬を受け取ることができます！"}},

    // A new level
    {"110", {"축하합니다!!", "Congratulations!!", "おめでとうございます！"}},
    alias("111", "67.3"),
    {"112", {"배우기 가능한 스킬", "Learnable skills", "学ぶことができるスキル"}},

    // Coupons
    {"114",
     {"쿠폰번호를 입력해 주세요!\n한 계정에 한번만 받을수 있어요!",
      "Enter the coupon number!\nYou can only get one coupon \nper account.",
      "クーポン番号を入力してください！\nしたアカウントに一度だけできますよ！"}},
    {"115", {"없는 쿠폰번호입니다!", "Coupon number does not exist!", "ないクーポン番号です！"}},
    {"116", {"사용한 쿠폰번호입니다!", "Coupon number already used!", "使用したクーポン番号です！"}},
    {"117",
     {"쿠폰아이템을 받았습니다!\n한 계정에 한번만 받을수 있어요!",
      "Coupon item received!\nYou can only get on per account!",
      "クーポンアイテムを頂きました！\nしたアカウントに一度だけできますよ！"}},
    {"118", {"쿠폰아이템을 받았습니다!!", "Coupon item received!", "クーポンアイテムを頂きました！"}},

    // Leaving a battle, updating and quitting
    {"120",
     {"Vexmire을 중지하고\n"
      "MAP으로 이동하시겠습니까?\n"
      "\n"
      "사용한 라이프,아이템 및\n"
      "획득한 골드, 젬, 경험치는\n"
      "저장되지 않습니다!!",
      "Do you want to pause \n"
      "the puzzle battle \n"
      "and move to MAP?\n"
      "\n"
      "Used lives and items, \n"
      "along with earned golds, \n"
      "gems, and experience points\n"
      " will not be saved!!",
      "Vexmireを停止し、\n"
      "MAPに移動しますか？\n"
      "\n"
      "使用したライフ、アイテムと\n"
      "獲得したゴールド、ジェム、経験値は\n"
      "保存されません！"}},
    {"121",
     {"스토어에 새로운버전이 \n업데이트 됐습니다.\n업데이트를 해 주세요!!",
      "The new version of the store\nIt was updated.\nPlease update!",
      "ストアに新しいバージョンが\nアップデートされました。\nアップデートをしてください！"}},
    {"122",
     {"게임을 종료하시겠습니까?\n\n[[ 라이프는 시간이 지나면\n자동으로 회복됩니다!]]",
      "Do you want to end the game?\n"
      "\n"
      "[[             Life will be automatically refilled \n"
      "               after a certain amount of time!]]",
      "         ゲームを終了しますか？\n"
      "\n"
      "[[               ライフは、時間が経過する\n"
      "               自動的に作成ドゥェプニダ！]]"}},

    // An item as the daily bonus
    {"155", {"아이템 1개 획득", "1 item earned", "アイテム1個獲得"}},
    alias("155_1", "155"),
    alias("155_2", "155"),
    alias("155_3", "155"),
    alias("155_4", "155"),
    alias("155_5", "155"),
    alias("155_6", "155"),
    alias("155_7", "155"),

    // The note of level 10
    {"156", {"※ 드래곤던전 이용 가능!!", "※ Dragon dungeon available !!", "※ Dragon dungeon available !!"}},
};

} // namespace

TextTable noticeDialogTexts()
{
    return entries;
}

} // namespace tessaloom::game
