/*
 * Starts one player's game thirty times on spoiled replies, then once on genuine ones, and checks
 * that totals and positions match the server's again. The same player serves all thirty runs, so
 * whatever a bad reply left on the device is still there for the final check.
 */
#include "game/menu/menu_pages.h"
#include "support/prepared_player.h"
#include "support/trial_scale.h"
#include "support/way_on.h"
#include "trials/random_input/garbling.h"
#include "trials/random_input/soundness.h"

#include <gtest/gtest.h>

namespace tessaloom::test {
namespace {

/// The account's record and the ranking have dozens of fields, which random play would take too long to go through.
TEST(MalformedRepliesTrial, ASpoiledRecordOrRankingLastsNoLongerThanItsRun)
{
    constexpr int framesToTitle = 150;
    game::Random random(1);
    int spoiled = 0, believed = 0;
    for (int round = 0; round < trialScale() && !HasFailure(); ++round) {
        PreparedPlayer player({.gold = 500, .progress = {.experience = 900, .area = 2, .stage = 7}});
        for (int run = 0; run < 30; ++run) {
            player.replies().restore();
            // Runs 0, 3 and so on up to 27 aim at the ranking, ten in each round.
            player.replies().rewrite(run % 3 == 0 ? "Rank" : "", [&](const std::string& body) {
                ++spoiled;
                return garbled(body, random);
            });
            player.restart();
            player.tick(framesToTitle);
            // A spoiled reply may keep the game from getting ready, and such a start is not played
            // further.
            if (player.label(".") != "ready") continue;
            ++believed;
            for (const char* button : {"btn_ready", "mc_btn_info", "mc_btn_rank", "btn_map", "mc_btn_rank"}) {
                if (player.exists(button)) player.press(button);
                player.tick(3 * game::menuOpenFrame);
            }
        }
        // Without this, the last run's rewriting would spoil the replies of the final start as
        // well.
        player.replies().restore();
        player.restart();
        findWayToLobby(player);
        expectTotalsOfServer(player);
        expectPositionsOfServer(player);
    }
    RecordProperty("replies malformed", spoiled);
    RecordProperty("starts that went on", believed);
    // Guards against passing when no spoiled start ever got as far as the buttons.
    EXPECT_GT(believed, 0);
}

} // namespace
} // namespace tessaloom::test
