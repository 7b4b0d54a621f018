/*
 * Checks what the battle items do by giving a fighter a stock of them, playing turns and reading
 * both the screen and the stored counts. Some items are spent as the battle opens and change its
 * figures at once, while items 4 and 6 wait for their moment and are spent then. Two fighters, or
 * two moments of one battle, are compared where the effect is relative.
 */
#include "game/battle/battle_fixtures.h"

namespace tessaloom::test {
namespace {

TEST(BattleItems, SixKindsAreSpentAtTheStartAndTwoWait)
{
    // Three of each item are held, so a spent one leaves 2 and a waiting one still shows 3, on the
    // slot and in the store alike.
    Fighter fighter({.store = holding({1, 2, 3, 4, 5, 6, 7, 8}, 3)});
    for (int item = 1; item <= 8; ++item) {
        const bool waits = item == 4 || item == 6;
        const std::string slot = "mc_item" + std::to_string(item);
        EXPECT_EQ(fighter.frame(slot), item + 1);
        EXPECT_EQ(fighter.frame(slot + ".mc_line") == 1, waits);
        EXPECT_EQ(fighter.number(slot + ".txt_num"), waits ? 3 : 2);
        EXPECT_EQ(fighter.storedNumber("tqGameItemNum" + std::to_string(item)), waits ? 3 : 2);
    }
    EXPECT_EQ(fighter.number("txt_charvitalnum"), 220);
    EXPECT_EQ(fighter.number("txt_charactionpoint"), 37);
    EXPECT_EQ(fighter.number("txt_resetcount"), 6);
    // The seventh skill is lent for this battle: the stored deck holds seven codes during it and
    // six again after the victory.
    EXPECT_EQ(fighter.storedList("vexmireSkillCodeArray").size(), 7U);

    ASSERT_EQ(fighter.bot().playBattle(), bot::Ending::Victory);
    EXPECT_EQ(fighter.storedList("vexmireSkillCodeArray").size(), 6U);
}

TEST(BattleItems, AttackAndExperienceItemsRaiseTheSameBattle)
{
    Fighter plain, boosted({.store = holding({1, 5})});
    for (Fighter* fighter : {&plain, &boosted}) {
        completeLine(*fighter);
        fighter->tick(turnTick);
        EXPECT_EQ(fighter->visible("mc_vitalminus1.mc_vital.mc_attackincrease"), fighter == &boosted);
    }
    const int damage = 80 - plain.number("txt_monstervital1");
    // The extra tenth is rounded up in whole numbers: a damage of 35 gives (35 + 9) / 10 = 4, so
    // the boosted fighter deals 39.
    EXPECT_EQ(80 - boosted.number("txt_monstervital1"), damage + (damage + 9) / 10);

    for (Fighter* fighter : {&plain, &boosted}) ASSERT_EQ(fighter->bot().playBattle(), bot::Ending::Victory);
    EXPECT_EQ(boosted.number("mc_start.txt_exp"), 2 * plain.number("mc_start.txt_exp"));
}

TEST(BattleItems, TheRevivalGivesBackWhatRanOutOnce)
{
    Fighter outOfPoints({.store = holding({4})});
    // The first 32 misses use up the points, and the revival puts back 5. Five more misses then
    // end the battle at frame 111 with one revival still in store, so a second is not spent in the
    // same battle.
    missTimes(outOfPoints, 32);
    EXPECT_EQ(outOfPoints.number("txt_charactionpoint"), 5);
    missTimes(outOfPoints, 5);
    outOfPoints.waitFor("mc_start", 111);
    EXPECT_EQ(outOfPoints.storedNumber("tqGameItemNum4"), 1);

    // A tenth of the 200 vital that the hero had before the vital item.
    Fighter outOfVital({.progress = {.area = 3, .stage = 20}, .store = holding({2, 4})});
    missTimes(outOfVital, 44);
    EXPECT_EQ(outOfVital.number("txt_charvitalnum"), 20);
    // At zero the vital field is empty instead of showing a 0, and the defeat page follows.
    missTimes(outOfVital, 4);
    EXPECT_EQ(outOfVital.text("txt_charvitalnum"), "");
    outOfVital.waitFor("mc_start", 111);
}

TEST(BattleItems, TheCompleteDefenceTurnsOneBlowAway)
{
    // It fires in one turn of ten, so a battle may pass without it.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        Fighter fighter({.progress = {veteran, 5, 9}, .store = holding({6}), .device = {.seed = seed}});
        std::string vital;
        // The check runs as the battle goes on and notes the vital while the item's line is still
        // on frame 1. When the line has moved, the variable holds the figure from just before the
        // blow, which must be unchanged.
        const bool hasFired = playUntil(fighter, [&] {
            if (fighter.frame("mc_item6.mc_line") != 1) return true;
            vital = fighter.text("txt_charvitalnum");
            return false;
        });
        if (!hasFired) continue;
        EXPECT_TRUE(fighter.visible("mc_charvitalminus.mc_vital.mc_fulldefense"));
        EXPECT_EQ(fighter.text("txt_charvitalnum"), vital);
        // The battle is played to its end before the store is read, to show that one use is the
        // whole cost.
        fighter.bot().playBattle();
        EXPECT_EQ(fighter.storedNumber("tqGameItemNum6"), 1);
        // One seed in which the defence fires is enough. The failure below is reached only when
        // none of the twenty did.
        return;
    }
    ADD_FAILURE() << "the defence never fired";
}

} // namespace
} // namespace tessaloom::test
