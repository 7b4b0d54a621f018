// The long form is a million inputs: TESSALOOM_TRIAL_SCALE=125. Each of the four tests can have a process of its own.

#include "support/trial_scale.h"
#include "trials/random_input/ordeal.h"

#include <gtest/gtest.h>

namespace tessaloom::test {
namespace {

/// Random input and a meddled road neither crash the game nor strand the player. What the inputs reached is recorded
/// in the test's report (--gtest_output=json).
void tryPlayers(Start start)
{
    constexpr int inputsPerPlayer = 2000, seedsPerStart = 1'000'000;
    Tally tally;
    for (int player = 1; player <= trialScale() && !testing::Test::HasFailure(); ++player) {
        const auto seed = static_cast<std::uint32_t>(static_cast<int>(start) * seedsPerStart + player);
        SCOPED_TRACE("seed " + std::to_string(seed));
        Ordeal(start, seed, tally).endure(inputsPerPlayer);
    }
    for (const auto& [what, count] : tally) testing::Test::RecordProperty(what, count);
    EXPECT_GT(tally["ways back to the lobby"], 0);
}

TEST(RandomInputTrial, FreshInstall)
{
    tryPlayers(Start::FreshInstall);
}

TEST(RandomInputTrial, PoorPlayer)
{
    tryPlayers(Start::Poor);
}

TEST(RandomInputTrial, RichPlayer)
{
    tryPlayers(Start::Rich);
}

TEST(RandomInputTrial, EndGamePlayer)
{
    tryPlayers(Start::EndGame);
}

} // namespace
} // namespace tessaloom::test
