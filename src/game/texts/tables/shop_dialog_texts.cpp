/*
 * Holds the questions and results of the shop's dialogs, for items, gold, the drawing, gems and
 * life. The words of "88" and "89" come from key "46" of another table, so that key must stay in
 * the catalogue.
 */
#include "game/texts/text_table.h"

namespace tessaloom::game {

namespace {

// The price in "109" is part of the sentence in all three languages, so a new price for life has
// to be written here as well as where it is charged.
constexpr TextEntry entries[] = {
    // Items, gold packs, and too little gold or zizod
    {"79", {"아이템을 구입하시겠어요?", "Do you want to purchase an item?", "アイテムを購入しますか？"}},
    {"80", {"아이템 구입완료!", "Item purchase completed!", "アイテムの購入完了！"}},
    {"81",
     {"골드가 부족합니다!\n골드를 충전하시겠어요?", "Short of gold!\nDo you want to refill gold?",
      "ゴールドが不足して！\nゴールドを充電しますか？"}},
    {"82", {"드림이 부족합니다!", "Short of zizod!", "ドリームが不足して！"}},
    {"83", {"골드를 구입하시겠어요?", "Do you want to purchase gold?", "ゴールドを購入しますか？"}},
    {"86", {"골드 구입완료!", "Gold purchase completed!", "ゴールド購入完了！"}},

    // The drawing
    {"87", {"뽑기를 진행하시겠어요?", "Do you want to participate \nin the drawing?", "ガチャを進めしますか？"}},
    alias("88", "46"),
    alias("89", "46"),

    // Gem packs, and too few gems
    {"104", {"젬을 구입하시겠어요?", "Do you want to purchase gem?", "ジェムを購入しますか？"}},
    {"105", {"젬 구입완료!", "Purchasing gem completed!", "ジェム購入完了！"}},
    {"106",
     {"젬이 부족합니다!\n젬을 충전하시겠어요?", "Short of gem!\nDo you want to refill gem?",
      "ジェムが不足して！\nジェムを充電しますか？"}},

    // Too little life
    {"109",
     {"라이프가 부족합니다!!\n라이프를 구매 하시겠어요?\n10드림이 소모됩니다!!",
      "You are short of life!!\nDo you want to purchase more life?\nIt will consume 10 dreams!!",
      "ライフが不足して！\nライフを購入しますか？\n10ドリームが消費されます！"}},
};

} // namespace

TextTable shopDialogTexts()
{
    return entries;
}

} // namespace tessaloom::game
