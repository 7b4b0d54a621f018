/*
 * Covers the page where skills are looked at, learned and trained, first for what it shows and
 * then for what it charges. Opening an element's page makes its reached skills learnable in the
 * store, and selecting one leads either to a learning dialog or to the train button. A table of
 * six payments runs through the same two tests, once with exactly enough and once with one too
 * little. The last test follows learning and training in a row, down to the deck and the mission.
 */
#include "game/skills/fixtures.h"

#include <gmock/gmock.h>

namespace tessaloom::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string trainButton = inMenu("mc_skillbuttonclip");

/// Fire 1 is equipped, 2 learnable, 3 at the top level, and special 2 at level 3.
Preparation student(Preparation wallet = {})
{
    return withSkills(19,
                      {{"fireNormalSkillHaveArray", {"1", "99", "10", "0", "0", "0", "0"}},
                       {"fireSpecialSkillHaveArray", {"0", "3", "0", "0", "0"}}},
                      wallet);
}

TEST(SkillBook, MakesEveryReachedSkillOfTheShownPageLearnable)
{
    PreparedPlayer player(withSkills(30, {}));
    player.openMenu("mc_btn_skill");
    // Nothing was stored beforehand, so these values come from opening the page: the second to
    // fourth skill turned from locked (0) to learnable (99) at level 30.
    EXPECT_THAT(player.storedList("fireNormalSkillHaveArray"), ElementsAre("1", "99", "99", "99", "0", "0", "0"));
    // The water page wasn't opened, so its second skill is still locked although the player's
    // level is the same.
    EXPECT_EQ(player.storedList("waterNormalSkillHaveArray").at(1), "0");
    // Frame 1 is a learned skill, 2 a learnable one and 3 a locked one. A locked skill also shows
    // the level it needs, 37 for the fifth.
    EXPECT_EQ(framesOf(player, "mc_skillclip.mc_firenormalskillbg", 7), "1222333");
    EXPECT_EQ(visibleOf(player, "btn_blank_normal", 7), "1234");
    EXPECT_EQ(player.text(inMenu("mc_skillclip.mc_firenormalskillbg5.txt_num")), "37");
    // The raw 99 stands in the level field here, unlike on the loadout page, where the field of a
    // learnable skill is empty.
    EXPECT_EQ(player.text(inMenu("mc_skillclip.mc_skilllevelview2.txt_num")), "99");
}

TEST(SkillBook, ShowsBlessingFromLevel4AndPoisonFromLevel7)
{
    PreparedPlayer player(withSkills(6, {}));
    player.openMenu("mc_btn_skill");
    player.press(inMenu("mc_s7"));
    EXPECT_EQ(framesOf(player, "mc_skillclip.mc_blessingnormalskillbg", 7), "2333333");
    player.press(inMenu("mc_s8"));
    // Frame 1 doesn't mean seven learned skills here: no button is visible, because level 6 is one
    // short of what poison needs.
    EXPECT_EQ(framesOf(player, "mc_skillclip.mc_poisonnormalskillbg", 7), "1111111");
    EXPECT_EQ(visibleOf(player, "btn_blank_normal", 7), "");
}

TEST(SkillPage, ShowsTheSelectionAndTrainsOnlyBelowTheTopLevel)
{
    PreparedPlayer player(student());
    player.openMenu("mc_btn_skill");
    player.forgetEvents();
    player.press(inMenu("btn_blank_normal1"));
    EXPECT_EQ(player.text(inMenu("txt_skillnum")), "Base damage 5");
    EXPECT_EQ(player.frame(trainButton), 2);

    player.press(inMenu("btn_blank_normal3"));
    EXPECT_EQ(player.text(inMenu("txt_skillnum")), "Base damage 17");
    // The marker's frame is the skill's number plus one, and frame 1 means nothing is selected.
    EXPECT_EQ(player.frame(inMenu("mc_skillclip.mc_skillselectclip")), 4);
    player.press(trainButton);
    // Neither press may have an effect: the selected skill is at level 10, the top, and the first
    // tab is the one already shown. A dialog or a click would give it away.
    player.press(inMenu("mc_s1"));
    EXPECT_EQ(player.dialogPage(), "");
    EXPECT_THAT(player.sounds(), IsEmpty());

    player.press(inMenu("mc_s2"));
    // Turning to another element drops the selection, so the name is cleared along with the
    // marker.
    EXPECT_EQ(player.text(inMenu("txt_skillname")), "");
    EXPECT_EQ(player.frame(inMenu("mc_skillclip.mc_skillselectclip")), 1);
    EXPECT_THAT(player.sounds(), ElementsAre(3));
}

// One way to pay for one lesson. The price is in gold or zizod and the other of the two is 0,
// while gems are due in both cases. The index counts from 0 within the stored list, and the level
// is the text expected there afterwards.
struct Payment {
    std::string name, skillButton, priceButton, donePage;
    int gems, gold, zizod;
    std::string gemTag, priceTag, list;
    std::size_t index;
    std::string level;
};

// GoogleTest finds this by its name and the argument's type. The suite below takes its test names
// from the output, so each payment's name must be unique and made of letters, digits or
// underscores.
void PrintTo(const Payment& payment, std::ostream* out)
{
    *out << payment.name;
}

class Lessons : public testing::TestWithParam<Payment> {
protected:
    static void pay(PreparedPlayer& player)
    {
        player.openMenu("mc_btn_skill");
        player.press(inMenu(GetParam().skillButton));
        // A learnable skill opens its dialog as soon as it is pressed. A learned one is just
        // selected, so the train button has to follow.
        if (player.dialogPage().empty()) player.press(trainButton);
        player.press("mc_message." + GetParam().priceButton);
    }
};

TEST_P(Lessons, ExactlyEnoughRaisesTheSkillOnce)
{
    const Payment& payment = GetParam();
    PreparedPlayer player(student({.gold = payment.gold, .gems = payment.gems, .zizod = payment.zizod}));
    pay(player);
    player.waitFor("mc_message", payment.donePage);
    // Learning turns the stored 99 into "1", while training adds one to the level, such as "3" to
    // "4" for the special skill.
    EXPECT_EQ(player.storedList(payment.list).at(payment.index), payment.level);

    const std::vector<Request> spends = player.requests("_Proc2");
    // Two requests for one lesson, the gems first and the price second. The amount is sent as a
    // negative number, "-50" for learning.
    ASSERT_EQ(spends.size(), 2U);
    EXPECT_EQ(spends[0]["jw"], std::to_string(-payment.gems));
    EXPECT_EQ(spends[0]["ex"], payment.gemTag);
    EXPECT_EQ(spends[1]["ex"], payment.priceTag);

    player.back();
    for (const char* total : {"txt_gem", "txt_gold", "txt_zizod"}) EXPECT_EQ(player.text(total), "0");
    for (const char* total : {"tqJewelNum", "tqGoldNum", "tqZizodNum"}) EXPECT_EQ(player.accountNumber(total), 0);
    // Back at its first frame, as closing the dialog left no skill selected to train.
    EXPECT_EQ(player.frame(trainButton), 1);
}

TEST_P(Lessons, OneTooLittleSendsNothingAndGemsAreMissedFirst)
{
    const Payment& payment = GetParam();
    for (const bool hasGems : {false, true}) {
        // The limit at 0 is for the currency a payment doesn't use. Learning for gold starts with
        // 599 gold, 0 zizod and 49 gems, then the same with 50 gems.
        PreparedPlayer player(student({.gold = std::max(payment.gold - 1, 0),
                                       .gems = payment.gems - (hasGems ? 0 : 1),
                                       .zizod = std::max(payment.zizod - 1, 0)}));
        pay(player);
        // Without the last gem both parts are short, and the gem shortage is the one announced.
        // The price is reported once the gems suffice.
        EXPECT_EQ(player.dialogPage(), !hasGems ? "젬부족" : payment.gold > 0 ? "골드부족" : "드림부족");
        EXPECT_THAT(player.requests("_Proc2"), IsEmpty());
    }
}

const std::string normals = "fireNormalSkillHaveArray", specials = "fireSpecialSkillHaveArray";

// The two tags are separate columns because they can differ: training for gold sends
// "skillltraininguse" with the gems and "skilltraininguse" with the price. They are compared
// letter by letter.
INSTANTIATE_TEST_SUITE_P(
    Skills, Lessons,
    testing::Values(Payment{"LearnForGold", "btn_blank_normal2", "btn_yes9_1", "스킬배우기완료", 50, 600, 0,
                            "skilllearninguse", "skilllearninguse", normals, 1, "1"},
                    Payment{"LearnForZizod", "btn_blank_normal2", "btn_yes9_2", "스킬배우기완료", 50, 0, 30,
                            "skilllearninguse", "skilllearninguse", normals, 1, "1"},
                    Payment{"TrainForGold", "btn_blank_normal1", "btn_yes11_1", "스킬수련완료", 30, 400, 0,
                            "skillltraininguse", "skilltraininguse", normals, 0, "2"},
                    Payment{"TrainForZizod", "btn_blank_normal1", "btn_yes11_2", "스킬수련완료", 30, 0, 20,
                            "skillltraininguse", "skillltraininguse", normals, 0, "2"},
                    Payment{"SpecialForGold", "btn_blank_special2", "btn_yes13_1", "스페셜스킬수련완료", 30, 600, 0,
                            "specialskilllearninguse", "specialskilllearninguse", specials, 1, "4"},
                    Payment{"SpecialForZizod", "btn_blank_special2", "btn_yes13_2", "스페셜스킬수련완료", 30, 0, 30,
                            "specialskilllearninguse", "specialskilllearninguse", specials, 1, "4"}),
    testing::PrintToStringParamName());

TEST(Training, WaitsForThePriceRenewsTheDeckAndCountsForTheMissionAsLearningDoesNot)
{
    // Exactly both lessons: 600 + 400 gold and 50 + 30 gems.
    PreparedPlayer player(student({.gold = 1000, .gems = 80}));
    for (const auto& [key, value] : {std::pair{"isMissionNum1", 1}, {"missionTypeNum1", 7}, {"missionEndNum1", 5}})
        player.setStored(key, value);
    // The restart makes the game read the mission just written to the store.
    player.restart();
    player.enterLobby();
    player.openMenu("mc_btn_skill");

    player.press(inMenu("btn_blank_normal2"));
    player.answer("스킬배우기", "btn_yes9_1");
    player.answer("스킬배우기완료", "btn_yes10");
    EXPECT_EQ(framesOf(player, "mc_skillclip.mc_firenormalskillbg", 4), "1113");
    EXPECT_EQ(player.storedNumber("missionProgressNum1"), 0);

    // Holds back the reply to the price but not the one to the gems, so the waiting dialog seen
    // below shows that the gems alone don't finish a training.
    player.replies().hold("Gold_Proc2");
    player.press(inMenu("btn_blank_normal1"));
    player.press(trainButton);
    EXPECT_EQ(player.text("mc_message.mc_skilllevelview11.txt_num"), "1");
    player.answer("스킬수련", "btn_yes11_1");
    player.tick(10);
    EXPECT_EQ(player.dialogPage(), "스킬수련중");
    player.replies().release();
    player.waitFor("mc_message", "스킬수련완료");
    EXPECT_EQ(player.text("mc_message.mc_skilllevelview12.txt_num"), "2");
    // Fire 1 is in the deck's first slot, so its copy of the level and damage has to be renewed
    // too, or a battle would go on using the old values.
    EXPECT_EQ(player.storedList("vexmireSkillLevelArray").at(0), "2");
    EXPECT_EQ(player.storedList("vexmireSkillMaxDamageArray").at(0), "9");

    player.press("mc_message.btn_yes12");
    // Learning left the progress at 0 above; training raised it by one.
    EXPECT_EQ(player.storedNumber("missionProgressNum1"), 1);
    EXPECT_EQ(player.text(inMenu("mc_skillclip.mc_skilllevelview1.txt_num")), "2");
}

} // namespace
} // namespace tessaloom::test
