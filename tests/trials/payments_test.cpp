#include "game/battle/battle_fixtures.h"
#include "game/data/item.h"
#include "game/data/skill.h"
#include "game/shop/shopper.h"
#include "game/skills/fixtures.h"
#include "support/trial_scale.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <thread>
#include <tuple>

#include <sys/wait.h>
#include <unistd.h>

// Whatever happens to the game in the middle of a paying flow, the player never pays for nothing.

namespace tessaloom::test {
namespace {

/// What the player has of all that the flows below buy or earn, on the server and on the device.
struct Books {
    int gold = 0, gems = 0, zizod = 0, lives = 0;
    int battles = 0, experience = 0;
    int items = 0;       ///< of all kinds together
    int skillLevels = 0; ///< of all skills together
    int announcedLevel = 0, rewardVideos = 0, isMissionActive = 0;
    std::string bonusDay;

    /// Whether the server holds anything else.
    bool hasOtherTotals(const Books& other) const
    {
        return std::tie(gold, gems, zizod, lives, battles) !=
               std::tie(other.gold, other.gems, other.zizod, other.lives, other.battles);
    }
};

Books booksOf(Player& player)
{
    int levels = 0;
    for (const game::Element element : game::allElements)
        for (const game::SkillKind kind : game::allSkillKinds)
            for (const std::string& level :
                 player.storedList(std::string(wordOf(element)).append(wordOf(kind)) + "SkillHaveArray"))
                levels += level == "99" ? 0 : std::stoi(level);
    int items = 0;
    for (int item = 1; item <= game::itemCount; ++item)
        items += player.storedNumber("tqGameItemNum" + std::to_string(item));
    return {.gold = player.accountNumber("tqGoldNum"),
            .gems = player.accountNumber("tqJewelNum"),
            .zizod = player.accountNumber("tqZizodNum"),
            .lives = player.accountNumber("myTqLifeNum"),
            .battles = player.accountNumber("tqGameAroundNum"),
            .experience = player.accountNumber("tqMyExpNum"),
            .items = items,
            .skillLevels = levels,
            .announcedLevel = player.storedNumber("oldTqMyLevelNum"),
            .rewardVideos = player.storedNumber("isRewardVideoNum"),
            .isMissionActive = player.storedNumber("isMissionNum1"),
            .bonusDay = player.stored("isTqGetMdData").text()};
}

/// Where a flow stands: at any moment, or on a wait page right after a paying touch.
struct Marks {
    std::function<void()> moment, waitPage;
};

/// A flow that spends or earns, from a start of the game, and what it must never lose.
struct Flow {
    std::string name;
    Preparation preparation;
    std::string paymentPath; ///< the request whose reply a server may keep waiting for
    std::function<void(PreparedPlayer&, const Marks&)> play;
    /// Fails the test where the player paid for something that they do not have, or lost what they had earned.
    std::function<void(const Books& before, const Books& after)> expectKept;
    /// Readies the device's files for another run.
    std::function<void(Player&)> renew = [](Player&) {};
};

void PrintTo(const Flow& flow, std::ostream* out)
{
    *out << flow.name;
}

/// Ticks until the condition holds, marking each step.
void tickUntil(PreparedPlayer& player, const Marks& at, const std::function<bool()>& isDone)
{
    for (int frames = 0; !isDone(); ++frames) {
        if (frames > Player::patience) throw std::runtime_error("the flow waited in vain");
        player.tick();
        at.moment();
    }
}

/// Ticks so many frames, marking each.
void tickFor(PreparedPlayer& player, const Marks& at, int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        player.tick();
        at.moment();
    }
}

constexpr int experienceOfLevel10 = 405;

/// The first mission is done, and pays 12 gems.
void putDoneMission(platform::KeyValueStore& store)
{
    const std::pair<const char*, platform::KeyValueStore::Value> fields[] = {
        {"isMissionNum1", 1.0},       {"missionTypeNum1", 4.0},     {"missionEndNum1", 4.0},
        {"missionProgressNum1", 7.0}, {"missionRewardTyp1", "Gem"}, {"missionRewardNum1", 12.0}};
    for (const auto& [key, value] : fields) store.put(key, value);
}

const Flow flows[] = {
    {"ShopItems",
     {.gold = 1'000'000},
     "Gold_Proc2",
     [](PreparedPlayer& player, const Marks& at) {
         player.enterLobby();
         player.openMenu("mc_btn_shop");
         for (int purchase = 0; purchase < 3; ++purchase) {
             player.press(inShop("btn_itembuy"));
             player.press("mc_message.btn_yes1");
             at.waitPage();
             tickUntil(player, at, [&] { return player.dialogPage() == "아이템구입완료"; });
             player.press("mc_message.btn_yes2");
         }
     },
     [](const Books& before, const Books& after) {
         EXPECT_LE(before.gold - after.gold, 140 * (after.items - before.items));
     }},
    {"GoldPacks",
     {.zizod = 1000},
     "Zizod_Proc2",
     [](PreparedPlayer& player, const Marks& at) {
         player.enterLobby();
         player.openMenu("mc_btn_shop");
         player.press(inMenu("mc_shop3"));
         for (int purchase = 0; purchase < 3; ++purchase) {
             player.press(inShop("btn_gold1"));
             player.press(inShop("btn_goldbuy"));
             player.press("mc_message.btn_yes6");
             at.waitPage();
             tickUntil(player, at, [&] { return player.dialogPage() == "골드구입완료"; });
             player.press("mc_message.btn_yes7");
         }
     },
     // 200 gold for 20 zizod.
     [](const Books& before, const Books& after) {
         EXPECT_LE(10 * (before.zizod - after.zizod), after.gold - before.gold);
     }},
    {"Drawings",
     {.zizod = 1000},
     "Zizod_Proc2",
     [](PreparedPlayer& player, const Marks& at) {
         player.enterLobby();
         player.openMenu("mc_btn_shop");
         player.press(inMenu("mc_shop2"));
         for (int drawing = 0; drawing < 2; ++drawing) {
             player.press(inShop("btn_gacha"));
             player.press("mc_message.btn_yes8_2");
             at.waitPage();
             tickUntil(player, at, [&] { return player.sees(inShop("btn_gacha")); });
         }
     },
     // A drawing for 10 zizod wins 100 gold, 10 gems or a skill's level.
     [](const Books& before, const Books& after) {
         const int prizes = (after.gold - before.gold) / 100 + (after.gems - before.gems) / 10 + after.skillLevels -
                            before.skillLevels;
         EXPECT_LE((before.zizod - after.zizod) / 10, prizes);
     }},
    {"Training", withSkills(19, {}, {.gold = 1'000'000, .gems = 1000}), "Gold_Proc2",
     [](PreparedPlayer& player, const Marks& at) {
         player.enterLobby();
         player.openMenu("mc_btn_skill");
         for (int lesson = 0; lesson < 3; ++lesson) {
             player.press(inMenu("btn_blank_normal1"));
             player.press(inMenu("mc_skillbuttonclip"));
             player.press("mc_message.btn_yes11_1");
             at.waitPage();
             tickUntil(player, at, [&] { return player.dialogPage() == "스킬수련완료"; });
             player.press("mc_message.btn_yes12");
         }
     },
     // Each training takes 30 gems.
     [](const Books& before, const Books& after) {
         EXPECT_LE((before.gems - after.gems) / 30, after.skillLevels - before.skillLevels);
     },
     // The skill goes back to its first level, so that it can be trained again.
     [](Player& player) {
         std::vector<std::string> levels = player.storedList("fireNormalSkillHaveArray");
         levels.at(0) = "1";
         player.setStoredList("fireNormalSkillHaveArray", levels);
     }},
    {"LifeRefill",
     {.zizod = 1000, .life = 0},
     "Life_Proc1",
     [](PreparedPlayer& player, const Marks& at) {
         player.enterLobby();
         player.openMenu("mc_currentarea");
         player.press(inMenu("btn_start"));
         player.answer("라이프부족", "btn_yes20");
         at.waitPage();
         tickUntil(player, at, [&] { return player.dialogPage().empty(); });
     },
     [](const Books& before, const Books& after) { EXPECT_TRUE(after.zizod == before.zizod || after.lives >= 3000); }},
    {"BattleEnd",
     {.progress = {.experience = veteran, .stage = 20}, .store = mightyDeck},
     "Result_Save",
     [](PreparedPlayer& player, const Marks& at) {
         player.enterLobby();
         enterBattle(player);
         bot::Bot bot(player.driver());
         bot.passIntro();
         while (!bot.isOver()) {
             at.moment();
             player.tick(bot.move());
         }
         const auto isWon = [&] { return player.frame("mc_start") == 76; };
         tickUntil(player, at, [&] { return player.label("mc_start") == "ready" || isWon(); });
         at.waitPage();
         tickUntil(player, at, isWon);
     },
     // The server has the whole report, or none of it.
     [](const Books& before, const Books& after) {
         const bool isReported = after.battles != before.battles;
         EXPECT_EQ(after.experience != before.experience, isReported);
         EXPECT_EQ(after.gold != before.gold, isReported);
         EXPECT_TRUE(isReported || after.gems == before.gems);
     }},
    {"LevelUp",
     {.progress = {.experience = experienceOfLevel10}},
     "Gold_Proc1",
     [](PreparedPlayer& player, const Marks& at) {
         player.enterLobby();
         player.answer("레벨업", "btn_yes21");
         at.waitPage();
         tickUntil(player, at, [&] { return player.dialogPage().empty(); });
     },
     // The level's gold is paid, or the level is announced again.
     [](const Books& before, const Books& after) {
         EXPECT_TRUE(after.gold > before.gold || after.announcedLevel == before.announcedLevel);
     },
     [](Player& player) { player.setStored("oldTqMyLevelNum", 9); }},
    {"MissionReward",
     {.store = putDoneMission},
     "Jewel_Proc1",
     [](PreparedPlayer& player, const Marks& at) {
         player.enterLobby();
         player.openMenu("mc_mission");
         player.press(inMenu("mc_missionclip1.btn_receive"));
         at.waitPage();
         tickUntil(player, at, [&] { return player.dialogPage() == "미션보상받기"; });
         player.press("mc_message.btn_yes22");
     },
     // The mission's gems are paid, or it can be claimed again.
     [](const Books& before, const Books& after) {
         EXPECT_TRUE(after.gems > before.gems || after.isMissionActive == 1);
     },
     [](Player& player) { player.editStore(putDoneMission); }},
    {"DailyBonus",
     {.device = {.seed = 1}},
     "_Proc1",
     [](PreparedPlayer& player, const Marks& at) {
         tickUntil(player, at, [&] { return !player.dialogPage().empty(); });
         at.waitPage();
         tickUntil(player, at, [&] { return player.dialogPage() == "데일리보너스"; });
         player.press("mc_message.btn_yes19");
     },
     // The day's bonus is paid, or the day comes again.
     [](const Books& before, const Books& after) {
         EXPECT_TRUE(after.hasOtherTotals(before) || after.items > before.items || after.bonusDay == before.bonusDay);
     },
     [](Player& player) { player.setStored("isTqGetMdData", std::string("2000")); }},
    {"RewardVideo",
     {},
     "Zizod_Proc1",
     [](PreparedPlayer& player, const Marks& at) {
         player.enterLobby();
         const std::string shown = player.text("txt_zizod");
         player.press("rewardvideo_button");
         tickUntil(player, at, [&] { return player.text("txt_zizod") != shown; });
         at.waitPage();
         tickFor(player, at, 30);
     },
     // The video's zizod is paid, or it does not count against the day's.
     [](const Books& before, const Books& after) {
         EXPECT_TRUE(after.zizod > before.zizod || after.rewardVideos == before.rewardVideos);
     },
     [](Player& player) { player.setStored("isRewardVideoNum", 0); }},
};

/// Gives the player the wallet and the lives for another run, and readies the device.
void renew(PreparedPlayer& player, const Flow& flow)
{
    player.replies().restore();
    player.quit();
    const Preparation& preparation = flow.preparation;
    player.giveGold(preparation.gold - player.accountNumber("tqGoldNum"));
    player.giveGems(preparation.gems - player.accountNumber("tqJewelNum"));
    player.giveZizod(preparation.zizod - player.accountNumber("tqZizodNum"));
    player.giveLife(preparation.life - player.accountNumber("myTqLifeNum"));
    flow.renew(player);
    // Each run starts a little later than the last ended.
    player.restartAfter(60);
    player.quit();
}

class Payments : public testing::TestWithParam<Flow> {
protected:
    int upTo(int most) { return std::uniform_int_distribution(0, most)(_random); }

    /// Plays the flow in a child process, which is killed after a random number of its marks, up to so many, and a
    /// moment more. Says whether the kill came before the flow's end.
    bool playUntilKilled(PreparedPlayer& player, int mostMarks)
    {
        std::array<int, 2> pipeEnds{};
        if (pipe(pipeEnds.data()) != 0) throw std::runtime_error("no pipe");
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("no fork");
        if (child == 0) {
            close(pipeEnds[0]);
            const auto mark = [end = pipeEnds[1]] {
                const char byte = 1;
                if (write(end, &byte, 1) != 1) _exit(2);
            };
            try {
                player.restart();
                GetParam().play(player, {mark, mark});
                player.quit();
            } catch (const std::exception& error) {
                std::fprintf(stderr, "%s\n", error.what());
                _exit(1);
            }
            _exit(0);
        }
        close(pipeEnds[1]);
        const int marks = 1 + upTo(mostMarks);
        char byte = 0;
        for (int seen = 0; seen < marks && read(pipeEnds[0], &byte, 1) == 1; ++seen) {
        }
        // As often within a tenth of a millisecond as within thirty, to strike inside a save on any disk.
        std::this_thread::sleep_for(std::chrono::microseconds(upTo(100 << upTo(8))));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(pipeEnds[0]);
        EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "the flow failed";
        return WIFSIGNALED(status);
    }

private:
    std::mt19937 _random{13};
};

TEST_P(Payments, AKillAtAnyMomentLosesNoPayment)
{
    const Flow& flow = GetParam();
    PreparedPlayer player(flow.preparation);
    // A whole run, to learn how many marks it passes.
    renew(player, flow);
    int marks = 0;
    const auto count = [&marks] { ++marks; };
    player.restart();
    flow.play(player, {count, count});
    int midway = 0;
    for (int kill = 0; kill < 4 * trialScale() && !HasFailure(); ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        renew(player, flow);
        const Books before = booksOf(player);
        midway += playUntilKilled(player, marks) ? 1 : 0;
        flow.expectKept(before, booksOf(player));
    }
    RecordProperty("killsBeforeTheEnd", midway);
}

/// Stops a flow where the player quits.
struct Quit {};

TEST_P(Payments, QuittingOnTheWaitPageOfAServerThatNeverAnswersLosesNoPayment)
{
    const Flow& flow = GetParam();
    PreparedPlayer player(flow.preparation);
    renew(player, flow);
    const Books before = booksOf(player);
    player.replies().hold(flow.paymentPath);
    const auto quit = [&player] {
        player.tick(30);
        for (int press = 0; press < 3 && !player.sees("mc_exit"); ++press) {
            player.back();
            // A battle that has ended asks whether to leave, and cannot be left.
            if (player.dialogPage() == "Vexmire종료") player.press("mc_message.btn_yes31");
        }
        player.press("mc_exit.btn_yes1");
        throw Quit{};
    };
    player.restart();
    EXPECT_THROW(flow.play(player, {[] {}, quit}), Quit);
    player.quit();
    const Books after = booksOf(player);
    flow.expectKept(before, after);
    // The server did take the payment, or make the payout.
    EXPECT_TRUE(after.hasOtherTotals(before));
}

INSTANTIATE_TEST_SUITE_P(Flows, Payments, testing::ValuesIn(flows), [](const auto& flow) { return flow.param.name; });

} // namespace
} // namespace tessaloom::test
