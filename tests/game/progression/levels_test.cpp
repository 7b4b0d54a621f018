/*
 * Checks the reward for a new level: its message, the gold, the skills it unlocks, and that it is
 * paid once. Both tests start from risenFromLevel1(), where the stored old level is behind the
 * experience, so the message is already up when the player has been built. One answers it by
 * button, the other by the back key.
 */
#include "support/prepared_player.h"

#include <gmock/gmock.h>

namespace tessaloom::test {
namespace {

using testing::ElementsAre;

constexpr int experienceOfLevel10 = 405, experienceOfLevel11 = 485;

Preparation risenFromLevel1(int experience)
{
    // The old level of 1 is what makes the rise visible to the game. The second water skill is
    // already at level 3, so that an unlock which overwrote it would show.
    return {.progress = {.experience = experience}, .store = [](platform::KeyValueStore& store) {
                store.put("oldTqMyLevelNum", 1.0);
                store.put("waterNormalSkillHaveArray", std::vector<std::string>{"1", "3", "0", "0", "0", "0", "0"});
            }};
}

TEST(Levels, ANewLevelPaysOnceAndUnlocksItsSkillsWithoutUnlearningAny)
{
    PreparedPlayer player(risenFromLevel1(experienceOfLevel10));
    EXPECT_EQ(player.text("mc_message.txt_level"), "10");
    EXPECT_EQ(player.text("txt_level"), "10");
    EXPECT_EQ(player.label("mc_message.mc_levelupclip"), "레벨10");
    EXPECT_TRUE(player.exists("mc_message.mc_levelupclip.mc_languagetext156"));

    player.answer("레벨업", "btn_yes21");
    EXPECT_EQ(player.dialogPage(), "로딩");
    player.tick(2);
    EXPECT_EQ(player.dialogPage(), "");
    // A single payment of 200, the amount for level 10, although nine levels were gained at once.
    EXPECT_EQ(player.requests("Gold_Proc1").at(0)["ex"], "levelupgoldadd");
    EXPECT_EQ(player.text("txt_gold"), "200");
    // An unlocked skill is stored as "99" where it was "0"; the water skill that was learned
    // before keeps its level.
    EXPECT_EQ(player.storedList("fireNormalSkillHaveArray").at(1), "99");
    EXPECT_EQ(player.storedList("waterNormalSkillHaveArray").at(1), "3");

    // The rise has been recorded by now, so the next start must not offer it again.
    player.restart();
    player.enterLobby();
    EXPECT_EQ(player.dialogPage(), "");
}

TEST(Levels, TheBackKeyPaysTooAndLevelsPassedOverGiveNothing)
{
    PreparedPlayer player(risenFromLevel1(experienceOfLevel11));
    player.back();
    player.tick(2);
    EXPECT_EQ(player.accountNumber("tqGoldNum"), 250);
    // Level 10 would have unlocked this skill, but the player went straight to 11, which unlocks
    // none and pays 250.
    EXPECT_EQ(player.storedList("fireNormalSkillHaveArray").at(1), "0");
    EXPECT_THAT(player.sounds(), ElementsAre());
}

} // namespace
} // namespace tessaloom::test
