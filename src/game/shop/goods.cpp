/*
 * Holds the shop's price lists and the table of shelves that ties each list to its tab, currency
 * and dialog pages. The rest of the shop reaches the lists through shelves() and counts their
 * entries from 1, so the order of a list decides which picture, button and dialog frame belongs to
 * an entry. All of it is constant data that lives as long as the program, which lets handlers keep
 * references to a shelf.
 */
#include "game/shop/goods.h"

namespace tessaloom::game {
namespace {

// The first eight follow the numbers of the items, and the package must stay ninth, at
// packageEntry. Its 860 stands against 960 for the eight bought singly. Its amount of 1 counts for
// each item in it.
constexpr ShopEntry items[] = {
    {140,
     1,
     {"경험치 증가", "Experience point increased", "経験値増加"},
     {"전투 승리시 획득 경험치 2배획득(1회소모)",
      "When you win a battle, you will gain 2 times more of experience points (will consume one battle)",
      "戦闘勝利時に獲得経験値2倍獲得（1回消費)"}},
    {60,
     1,
     {"바이탈 증가", "Vital increased", "バイタル増加"},
     {"Vexmire에서 바이탈 10% 상승(1회소모)", "Vital increased by 10% in the puzzle battle (will consume one battle)",
      "Vexmireでバイタル10％上昇（1回消費）"}},
    {140,
     1,
     {"행동포인트 증가", "Act point increased", "行動ポイント増加"},
     {"Vexmire에서 행동포인트 +5(1회소모)",
      "Act point increased by 5 points in the puzzle battle (will consume one battle)",
      "Vexmireでの行動ポイント+5（1回消費）"}},
    {140,
     1,
     {"부활", "Revival", "復活"},
     {"전투 패배시 부활(바이탈 0일경우 바이틀 10%상승, 행동포인트 0일경우 행동 포인트 +5)",
      "Revival when lost in a battle (When vital is 0, vital will be increased by 10%. When act point is 0, act point "
      "will be increased by 5 points)",
      "戦闘敗北時の復活（バイタル0の場合バー二10％上昇、行動ポイント0の場合、行動ポイント+ 5）"}},
    {60,
     1,
     {"공격력 증가", "Offense power increased", "攻撃力増加"},
     {"Vexmire에서 공격시 공격력 10%증가",
      "When making attacks in the puzzle battle, offense power will be increased by 10% (will consume 1 battle)",
      "Vexmireで攻撃時の攻撃力10％増加（1回消費）"}},
    {140,
     1,
     {"완전방어", "Complete defense", "完全防御"},
     {"확률적으로 몬스터 공격 완전 방어",
      "Made statistically complete defense against the monster (will consume 1 battle)",
      "確率的にモンスターの攻撃完全防御（1回消費）"}},
    {140,
     1,
     {"스페셜스킬 1회사용", "1 special skill used", "スペシャルスキル1回の使用"},
     {"Vexmire에서 랜덤으로 스페셜 스킬 1개 추가됨(1회사용)",
      "1 random special skill added in the puzzle battle (can be used once)",
      "Vexmireでランダムにスペシャルスキル1つ追加された（1回の使用）"}},
    {140,
     1,
     {"스킬리셋 3회 추가", "3 skill reset added", "スキルリセット3回追加"},
     {"Vexmire에서 하단의 스킬리셋포인트 3회 플러스(Vexmire에서 1회사용)",
      "3 skill reset points added in the puzzle battle (can be used once in the puzzle battle)",
      "Vexmireから下のスキルリセットポイント3回プラス（Vexmireで1回使用）"}},
    {860,
     1,
     {"아이템 패키지상자", "Item package box", "アイテムのパッケージボックス"},
     {"각각의 아이템이 1개씩 들어있는 패키지 상자(아이템 10%할인)",
      "Each package box has 1 item (10% discount on the item)",
      "それぞれのアイテムが1つずつ入っているパッケージボックス（アイテム10％割引）"}},
};

/// A pack reads the same in every language.
constexpr ShopEntry pack(int price, int amount, std::string_view name, std::string_view explanation = {})
{
    // Without an explanation of its own, a pack repeats its name.
    if (explanation.empty()) explanation = name;
    return {price, amount, {name, name, name}, {explanation, explanation, explanation}};
}

// Prices are in zizod. Larger packs give more for each: 200 / 20 = 10 gold in the smallest, 16000
// / 1000 = 16 in the largest. The amount that is granted and the one in the name are written
// separately and must agree.
constexpr ShopEntry goldPacks[] = {
    pack(20, 200, "200 Gold"),       pack(50, 550, "550 Gold"),
    pack(100, 1200, "1200 Gold"),    pack(500, 6500, "6500 Gold", "6500 골Gold"),
    pack(1000, 16000, "16000 Gold"),
};

// The rate climbs in the same way, from 1 gem for a zizod to 1.6.
constexpr ShopEntry gemPacks[] = {
    pack(20, 20, "20 Gem"),    pack(50, 55, "55 Gem"),       pack(100, 120, "120 Gem"),
    pack(500, 650, "650 Gem"), pack(1000, 1600, "1600 Gem"),
};

using enum Currency;
using enum DialogPage;

// The gold and gem shelves share one detail box, but each has its own dialog pages, by which their
// purchases are told apart.
constexpr Shelf allShelves[] = {
    {ShopTab::Items, "item", "mc_itemexpclip", Gold, std::nullopt, ItemBuy, ItemBuyWait, ItemBought, items},
    {ShopTab::Gold, "gold", "mc_goldexpclip", Zizod, Gold, GoldBuy, GoldBuyWait, GoldBought, goldPacks},
    {ShopTab::Gems, "gem", "mc_goldexpclip", Zizod, Gem, GemBuy, GemBuyWait, GemBought, gemPacks},
};

} // namespace

std::string Shelf::picture(int number) const
{
    // Entry 3 of the items gives "items/item3", and entry 9 the package. The test does not look at
    // the shelf, so a list of packs must stay shorter than nine.
    return number == packageEntry ? "items/package" : spell("items/", std::to_string(number));
}

std::span<const Shelf> shelves()
{
    return allShelves;
}

} // namespace tessaloom::game
