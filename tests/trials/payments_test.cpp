#include "game/battle/battle_fixtures.h"
#include "game/data/skill.h"
#include "game/skills/fixtures.h"
#include "support/trial_scale.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

// Whatever happens to the game in the middle of a paying flow, the player never pays for nothing.

namespace tessaloom::test {
namespace {

/// What the player has of all that the flows below buy, on the server and on the device.
struct Books {
    int gold = 0, gems = 0, zizod = 0;
    int battles = 0, experience = 0;
    int items = 0;       ///< of the first item
    int skillLevels = 0; ///< of all skills together
};

Books booksOf(Player& player)
{
    int levels = 0;
    for (const game::Element element : game::allElements)
        for (const game::SkillKind kind : game::allSkillKinds)
            for (const std::string& level :
                 player.storedList(std::string(wordOf(element)).append(wordOf(kind)) + "SkillHaveArray"))
                levels += level == "99" ? 0 : std::stoi(level);
    return {.gold = player.accountNumber("tqGoldNum"),
            .gems = player.accountNumber("tqJewelNum"),
            .zizod = player.accountNumber("tqZizodNum"),
            .battles = player.accountNumber("tqGameAroundNum"),
            .experience = player.accountNumber("tqMyExpNum"),
            .items = player.storedNumber("tqGameItemNum1"),
            .skillLevels = levels};
}

/// Where a flow stands: at any moment, or on a wait page right after a paying touch.
struct Marks {
    std::function<void()> moment, waitPage;
};

/// A paying flow from the lobby, and what it must never lose.
struct Flow {
    std::string name;
    Preparation preparation;
    std::string paymentPath; ///< the request whose reply a server may keep waiting for
    std::function<void(PreparedPlayer&, const Marks&)> play;
    /// Fails the test where the player paid for something that they do not have.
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

std::string inShop(std::string_view path)
{
    return inMenu("mc_shopclip.") + std::string(path);
}

const Flow flows[] = {
    {"ShopItems",
     {.gold = 1'000'000},
     "Gold_Proc2",
     [](PreparedPlayer& player, const Marks& at) {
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
    {"BattleEnd",
     {.progress = {.experience = veteran, .stage = 20}, .store = mightyDeck},
     "Result_Save",
     [](PreparedPlayer& player, const Marks& at) {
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
};

/// Gives the player the wallet and the lives for another run.
void refill(PreparedPlayer& player, const Preparation& preparation)
{
    player.quit();
    player.giveGold(preparation.gold - player.accountNumber("tqGoldNum"));
    player.giveGems(preparation.gems - player.accountNumber("tqJewelNum"));
    player.giveZizod(preparation.zizod - player.accountNumber("tqZizodNum"));
    player.giveLife(preparation.life - player.accountNumber("myTqLifeNum"));
}

/// Comes back to the lobby after whatever ended the last run.
void comeBack(PreparedPlayer& player)
{
    player.replies().restore();
    player.restartAfter(60);
    player.enterLobby();
}

class Payments : public testing::TestWithParam<Flow> {
protected:
    int upTo(int most) { return std::uniform_int_distribution(0, most)(_random); }

    /// Plays the flow in a child process, which is killed after a random number of its marks, up to so many, and a
    /// moment more. Says whether the kill came before the flow's end.
    bool playUntilKilled(PreparedPlayer& player, int mostMarks)
    {
        player.quit();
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
                player.enterLobby();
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
    int marks = 0;
    const auto count = [&marks] { ++marks; };
    flow.play(player, {count, count});
    int midway = 0;
    for (int kill = 0; kill < 4 * trialScale() && !HasFailure(); ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        refill(player, flow.preparation);
        flow.renew(player);
        const Books before = booksOf(player);
        midway += playUntilKilled(player, marks) ? 1 : 0;
        comeBack(player);
        flow.expectKept(before, booksOf(player));
    }
    RecordProperty("killsBeforeTheEnd", midway);
}

/// Stops a flow where the player quits.
struct Quit {};

TEST_P(Payments, QuittingOnTheWaitPageOfAServerThatNeverAnswersLosesNoPayment)
{
    PreparedPlayer player(GetParam().preparation);
    const Books before = booksOf(player);
    player.replies().hold(GetParam().paymentPath);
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
    EXPECT_THROW(GetParam().play(player, {[] {}, quit}), Quit);
    comeBack(player);
    const Books after = booksOf(player);
    GetParam().expectKept(before, after);
    // The server did take the payment.
    EXPECT_TRUE(after.gold != before.gold || after.zizod != before.zizod || after.battles != before.battles);
}

INSTANTIATE_TEST_SUITE_P(Flows, Payments, testing::ValuesIn(flows), [](const auto& flow) { return flow.param.name; });

} // namespace
} // namespace tessaloom::test
