/*
 * Checks the game's fixed tables against worked values: levels and vital, the monster lineups of
 * both maps, the skills and the flavour lines. Hand-picked cases test the places where a formula
 * or a lookup could slip by one. Loops over whole tables collect names in a set, so that an entry
 * left out or used twice shows up as a wrong size. The tables are queried directly, and only the
 * flavour test builds a GameState, to choose the display language.
 */
#include "game/data/random.h"
#include "game/data/settings.h"
#include "game/data/state.h"
#include "game/data/tables/flavour.h"
#include "game/data/tables/levels.h"
#include "game/data/tables/monsters.h"

#include <gtest/gtest.h>

#include <set>

namespace tessaloom::game {
namespace {

using enum GameType;
using enum SkillKind;

TEST(Levels, AThresholdBelongsToTheLevelThatItStarts)
{
    // 39 is still level 1 and 40 is already level 2, so a threshold opens the new level.
    // Experience below zero counts as level 1, and from 1080435 up to largestAmount the level
    // stays at 70.
    const std::pair<int, int> cases[] = {{-5, 1},       {0, 1},        {39, 1},
                                         {40, 2},       {604435, 62},  {653434, 62},
                                         {1080434, 69}, {1080435, 70}, {largestAmount, 70}};
    for (const auto& [experience, level] : cases) EXPECT_EQ(levelOf(experience), level) << experience;
    // The bound of a level already belongs to the next one. The top level has no bound, so the
    // loop stops short of it and the optional must be empty there.
    for (int level = 1; level < maxPlayerLevel; ++level) EXPECT_EQ(levelOf(levelMaxExp(level).value()), level + 1);
    EXPECT_FALSE(levelMaxExp(maxPlayerLevel));
}

TEST(Levels, VitalGrowsByBands)
{
    // From level 1 to 10 vital gains 90, on average 10 a level; from 11 to 20 it gains 180, or 20
    // a level; from 61 to 70 it gains 810, or 90 a level. The neighbours 10 and 11, and 20 and 21,
    // catch a band that starts one level off.
    const std::pair<int, int> cases[] = {{1, 200},   {10, 290},  {11, 310},  {20, 490},  {21, 540},
                                         {31, 1050}, {41, 1660}, {51, 2370}, {61, 3180}, {70, 3990}};
    for (const auto& [level, vital] : cases) EXPECT_EQ(myVitalNum(level), vital) << level;
}

TEST(Lineups, TheStagesOfBothMapsHoldEveryMonster)
{
    // The size of a lineup serves as the index, and Numbered counts from 1, so an empty lineup
    // would fail here too.
    Numbered<int, lineupSlotCount> stagesBySize;
    std::set<std::string_view> met;
    for (const GameType map : {Area, Dungeon}) {
        MapPosition position;
        for (; !position.isEndOf(map); position = position.next(map)) {
            const StageLineup lineup = stageLineup(map, position);
            ++stagesBySize[lineup.size()];
            for (const int monster : lineup) met.insert(monsterRecord(monster).name.ko);
        }
        // The loop leaves the position just past the last stage, the first place for which no
        // lineup may be given.
        EXPECT_THROW(stageLineup(map, position), std::out_of_range);
    }
    // 11 stages hold one monster, 83 two, 218 three and 68 four, which makes 380 stages on both
    // maps together.
    EXPECT_EQ(stagesBySize.members, (std::array{11, 83, 218, 68}));
    EXPECT_EQ(std::ssize(met), monsterCount);
}

TEST(Lineups, FormAroundTheLeadOfTheirHalf)
{
    // The cases cover each lineup size from one to four. The order of the slots counts, and one
    // monster may fill all of them, as 32 does in area 15, stage 20.
    const std::tuple<GameType, MapPosition, StageLineup> cases[] = {
        {Area, {1, 1}, {1}},           {Area, {1, 15}, {3, 4}},
        {Area, {2, 9}, {3, 5, 5}},     {Area, {2, 17}, {3, 6, 6}},
        {Area, {6, 3}, {1, 7, 13}},    {Area, {6, 13}, {1, 9, 14}},
        {Area, {7, 13}, {1, 10, 16}},  {Area, {9, 20}, {2, 20, 20, 20}},
        {Area, {13, 1}, {1, 20, 27}},  {Area, {15, 20}, {32, 32, 32, 32}},
        {Dungeon, {1, 7}, {1, 2, 33}}, {Dungeon, {5, 16}, {37, 37, 37, 37}},
    };
    for (const auto& [map, position, lineup] : cases)
        EXPECT_EQ(stageLineup(map, position), lineup) << position.area << "-" << position.stage;
}

TEST(Skills, EachHasACodeAndAnAchievementOfItsOwn)
{
    std::set<std::string_view> achievements;
    for (const Skill skill : allSkills()) {
        EXPECT_EQ(Skill::fromCode(skill.code()), skill);
        achievements.insert(buildSettings.use100_Skill(skill));
    }
    // The sizes agree only if no two skills share an achievement.
    EXPECT_EQ(std::ssize(achievements), skillCount);
    // The refused codes go wrong in different parts: no prefix, the number 0, a number past the
    // last of its kind, and a letter that stands for no element.
    for (const char* code : {"", "0", "TQSSKILLF0000", "TQSSKILLF0008", "TQSSKILLFS0006", "TQSSKILLX0001"})
        EXPECT_FALSE(Skill::fromCode(code)) << code;
}

TEST(Skills, AreDescribedByElementKindAndNumber)
{
    struct Case {
        Skill skill;
        std::string_view code, picture, name;
        DamageRange first, last;
        // Both special skills below leave this empty and so expect to have no unlock level.
        std::optional<int> unlockLevel;
    };
    const Case cases[] = {
        {{Element::Fire, Normal, 4}, "TQSSKILLF0004", "skills/fireNormalSkill4", "Fire Wall ", {8, 11}, {18, 21}, 28},
        {{Element::Wind, Special, 1},
         "TQSSKILLNS0001",
         "skills/windSpecialSkill1",
         "Ice windsurfing",
         {10, 12},
         {20, 22}},
        {{Element::Blessing, Normal, 1},
         "TQSSKILLB0001",
         "skills/blessingNormalSkill1",
         "Blessing of the Flame",
         {6, 9},
         {16, 19},
         4},
        {{Element::Poison, Normal, 7},
         "TQSSKILLP0007",
         "skills/poisonNormalSkill7",
         "Illusion",
         {12, 15},
         {22, 25},
         61},
        {{Element::Poison, Special, 5},
         "TQSSKILLPS0005",
         "skills/poisonSpecialSkill5",
         "Poison Sword",
         {16, 17},
         {26, 27}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.code);
        EXPECT_EQ(each.skill.code(), each.code);
        EXPECT_EQ(each.skill.picture(), each.picture);
        EXPECT_EQ(each.skill.name().en, each.name);
        EXPECT_EQ(each.skill.damage(1), each.first);
        // The last step is larger than the ones before. Fire Wall's maximum goes from 11 at level
        // 1 to 19 at level 9, one a level on average, and then jumps by 2 to 21.
        EXPECT_EQ(each.skill.damage(9).max, each.last.max - 2);
        EXPECT_EQ(each.skill.damage(10), each.last);
        EXPECT_EQ(each.skill.unlockLevel(), each.unlockLevel);
        EXPECT_THROW(each.skill.damage(skillLearnable), std::out_of_range);
    }
}

TEST(Flavour, DrawsEveryLineOfAGroupInTheDisplayLanguage)
{
    GameState state;
    Random random(1);
    // The set folds repeated lines into one, so 100 draws are plenty to meet each line of a small
    // group. All calls share one seeded generator, so the result is the same on each run.
    const auto drawn = [&](const char* language, FlavourGroup group) {
        state.settings.tqLanguageString = language;
        std::set<std::string> lines;
        for (int draw = 0; draw < 100; ++draw) lines.insert(messageTextProc(state, random, group));
        return lines;
    };
    EXPECT_EQ(drawn("ko", FlavourGroup::Defeat).size(), 7U);
    EXPECT_EQ(drawn("ja", FlavourGroup::SkillTrained), (std::set<std::string>{"強力になっている！", "キャア！"}));
    // The language code is matched by case: "KO" is not "ko" and gets the English lines.
    EXPECT_EQ(drawn("KO", FlavourGroup::LevelUp), (std::set<std::string>{"Flare up", "It's not a zizod ~"}));
}

} // namespace
} // namespace tessaloom::game
