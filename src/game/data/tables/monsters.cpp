/*
 * Holds the fixed record of every monster and hands it out by number. A row's position is the
 * monster's number, and lineups.cpp computes those numbers: area a is led by monsters 2a + 1 and
 * 2a + 2, and dungeon floor f by 32 + f. Moving or inserting a row therefore changes who appears
 * in which stage, and the skeletons must stay at 1 and 2, where skeletonSoldier and
 * skeletonWarrior expect them.
 */
#include "game/data/tables/monsters.h"

namespace tessaloom::game {

namespace {

using enum Element;

/// Name, element, experience, vital, damage. Monsters 3 to 32 each lead half an area, and 33 to 37 a dungeon floor.
constexpr Numbered<MonsterRecord, monsterCount> monsters{{{
    {{"해골병사", "Skeleton Soldier", "スケルトン兵士"}, None, 5, 80, {5, 8}},
    {{"해골전사", "Skeleton Sarrior", "スケルトン戦士"}, None, 6, 80, {5, 12}},
    {{"녹색난쟁이", "Green Dwarf", "緑の小人"}, Tree, 8, 60, {5, 13}},
    {{"폭탄맨", "Bomb Man", "爆弾マン"}, Fire, 9, 90, {5, 11}},
    {{"화이어골렘", "Fire Golem", "ファイアゴーレム"}, Fire, 11, 120, {5, 12}},
    {{"화난선인장", "Angry cactus", "怒っサボテン"}, Wind, 12, 120, {10, 14}},
    {{"꼬마박쥐", "Little Bat", "チビバット"}, Dark, 14, 120, {14, 19}},
    {{"썩은달걀", "Rotten Eggs", "腐った卵"}, Dark, 15, 190, {14, 19}},
    {{"검은구름", "Black clouds", "黒い雲"}, Water, 17, 220, {14, 19}},
    {{"미이라", "Mummy", "ミイラ"}, Earth, 18, 250, {14, 19}},
    {{"미스터피", "Mr. P", "ミスター血"}, Poison, 20, 250, {14, 19}},
    {{"미스터지", "Mr. G", "ミスターか"}, Poison, 21, 280, {17, 22}},
    {{"원시인", "Primitive Man", "原始人"}, Earth, 23, 320, {19, 24}},
    {{"비밀의사제", "Priest's secret", "秘密の司祭"}, Blessing, 24, 320, {19, 24}},
    {{"골렘", "Golem", "ゴーレム"}, Earth, 26, 350, {24, 29}},
    {{"맨아이", "EyeMen", "マンアイ"}, Dark, 27, 350, {27, 32}},
    {{"마우스데빌", "Devil Mouse", "マウスデビル"}, Dark, 29, 320, {27, 32}},
    {{"나무정령", "Treants", "木の精霊"}, Tree, 30, 380, {24, 29}},
    {{"레드랍", "Red Rob", "レッドストラップ"}, Fire, 32, 380, {24, 29}},
    {{"롬워리어", "Romans Warrior", "ローマの戦士"}, Wind, 33, 440, {24, 29}},
    {{"제너럴리", "General Re", "ゼネラル・リー"}, Wind, 35, 510, {27, 32}},
    {{"바이킹", "Viking", "バイキング"}, Water, 36, 440, {29, 34}},
    {{"맨손", "Bare", "素手"}, Dark, 38, 440, {34, 39}},
    {{"아이언", "Flatiron", "アイアン"}, Blessing, 39, 440, {29, 34}},
    {{"미친식물", "Crazy Plant", "クレイジー植物"}, Tree, 41, 320, {34, 39}},
    {{"화이어스컬", "Fire Skull", "ファイアスカル"}, Fire, 42, 320, {39, 44}},
    {{"고릴라", "Gorilla", "ゴリラ"}, Poison, 44, 510, {39, 44}},
    {{"사무라이", "Samurai", "サムライ"}, Water, 45, 480, {42, 47}},
    {{"그린몬", "Green Montserrat", "グリーンモン"}, Poison, 47, 510, {44, 49}},
    {{"레드덴", "Red Dawn", "レッドデン"}, Wind, 48, 540, {44, 49}},
    {{"화이어데빌", "Fire Devil", "ファイアデビル"}, Fire, 50, 510, {49, 54}},
    {{"블랙데빌", "Black Devil", "ブラックデビル"}, Dark, 51, 640, {49, 54}},
    {{"고블린", "Goblin", "ゴブリン"}, Dark, 25, 250, {14, 19}},
    {{"고블린전사", "Goblin Warrior", "ゴブリンの戦士"}, Dark, 27, 280, {19, 24}},
    {{"트롤", "Troll", "トロール"}, Blessing, 40, 480, {40, 54}},
    {{"성기사", "Paladin", "聖騎士"}, Blessing, 42, 380, {39, 44}},
    {{"핑크드래곤", "Pink Dragon", "ピンクドラゴン"}, Blessing, 70, 760, {70, 94}},
}}};

} // namespace

// Expects a number from 1 to 37; the 0 of an empty formation slot is no monster, and stageLineup
// leaves it out. For floor 5 the number is 37, whose row gives 70 experience, 760 vital and damage
// 70 to 94. The reference points into the constant table, so it stays valid and is shared by all
// callers.
const MonsterRecord& monsterRecord(int monster)
{
    return monsters[monster];
}

} // namespace tessaloom::game
