/*
 * Gives each daily mission type its name and the currency it pays, from one table whose rows
 * follow MissionType from Victories on.
 */
#include "game/data/tables/missions.h"

namespace tessaloom::game {

namespace {

struct MissionRecord {
    Localized name;
    Currency reward = Currency::Gem;
};

constexpr Numbered<MissionRecord, missionTypeCount> missionTypArray{{{
    {{"Vexmire 승리", "Vexmire Victory", "Vexmireの勝利"}, Currency::Gem},
    {{"Vexmire 젬획득", "Vexmire Gem Acquisition", "Vexmireジェム獲得"}, Currency::Gold},
    {{"Vexmire 골드획득", "Vexmire Gold Acquisition", "Vexmireゴールド獲得"}, Currency::Gem},
    {{"크로스 스킬공격", "Cross skill attack", "クロススキル攻撃"}, Currency::Gem},
    {{"해골병사 퇴치", "Skeleton Soldier Fighting", "スケルトン兵士の闘い"}, Currency::Gold},
    {{"해골전사 퇴치", "Skeleton Warrior Fighting", "スケルトン戦士の戦い"}, Currency::Gold},
    {{"스킬 수련", "Skills training", "スキル修練"}, Currency::Gem},
}}};

} // namespace

Localized missionName(MissionType type)
{
    // None has no row, so it gets an empty name made on the spot; hence the return by value.
    return type == MissionType::None ? Localized{} : missionTypArray[type].name;
}

// The type must not be None, for which the table has no row; reconcileScalars rules it out before
// calling.
Currency rewardTyp(MissionType type)
{
    return missionTypArray[type].reward;
}

} // namespace tessaloom::game
