/*
 * Checks the lobby around its popup menu: the area spots and the marker, the dungeon's level gate,
 * the bars that switch pages, and closing a page at once. One popup clip holds the menu and a
 * panel inside it shows the page, so the tests read the popup's label for open or not and the
 * panel's label for which page. Sounds are compared as whole lists, so an extra one fails as well.
 */
#include "support/prepared_player.h"

#include <gmock/gmock.h>

namespace tessaloom::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string popup = "mc_mainmenupopup", panel = popup + ".mc_mainmenu";
constexpr int openSound = 2, clickSound = 3, closedFrame = 25;

std::vector<std::string> litButtons(Player& player)
{
    std::vector<std::string> lit;
    // A lit button stands on frame 2.
    for (const char* name : {"mc_btn_info", "mc_btn_skill", "mc_btn_shop", "mc_btn_rank", "mc_btn_achievement"})
        if (player.frame(name) == 2) lit.emplace_back(name);
    return lit;
}

TEST(Lobby, TheSpotsAndTheMarkerFollowTheAreaReached)
{
    // Each digit is the frame of one spot, from area 1 to 15: 1 for an area passed, 3 for the one
    // reached and 2 for those ahead. At area 7 that gives six 1s, a 3 and eight 2s. Area 16 has no
    // spot, so all are 1 and the marker stays at 15.
    const struct {
        int area, markedSpot;
        float shift;
        std::string spotFrames;
    } cases[] = {
        {1, 1, 3, "322222222222222"},
        {7, 7, -5, "111111322222222"},
        {14, 14, 3, "111111111111132"},
        {16, 15, 0, "111111111111111"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.area);
        PreparedPlayer player({.progress = {.area = row.area}});
        std::string frames;
        for (int area = 1; area <= 15; ++area) frames += std::to_string(player.frame("mc_area" + std::to_string(area)));
        EXPECT_EQ(frames, row.spotFrames);
        const std::string spot = "mc_area" + std::to_string(row.markedSpot);
        // The sideways shift differs from spot to spot, while the distance in y is the same 40.
        EXPECT_EQ(player.x("mc_currentarea"), player.x(spot) + row.shift);
        EXPECT_EQ(player.y("mc_currentarea"), player.y(spot) - 40);
        player.press("mc_currentarea");
        EXPECT_EQ(player.label(panel), "gameready");
    }
}

TEST(Lobby, TheDungeonOpensAtLevelTen)
{
    // Level 10 starts at 405 experience, so these two values lie on either side of the gate. A
    // closed dungeon gives no sound.
    for (const auto& [experience, isOpen] : {std::pair{404, false}, {405, true}}) {
        PreparedPlayer player({.progress = {.experience = experience}});
        player.press("mc_dragonunlock");
        EXPECT_EQ(player.label(popup) == "open", isOpen);
        EXPECT_EQ(player.sounds().size(), isOpen ? 1 : 0);
    }
}

TEST(Lobby, TheBarsTurnTheOpenMenuFromPageToPage)
{
    // The rows build on each other, since each press meets the menu that the last one left. An
    // empty sound list marks the button of the page already open: it closes the menu silently,
    // while page and light are still in place right after the press. btn_goldcharge on an open
    // shop keeps it open instead.
    const struct {
        std::string button, page, lit;
        std::vector<int> sounds;
    } presses[] = {
        {"mc_btn_rank", "rank", "mc_btn_rank", {openSound}},
        {"btn_level", "myinfo", "mc_btn_info", {openSound}},
        {"mc_btn_info", "myinfo", "mc_btn_info", {}},
        {"mc_btn_skill", "skill", "mc_btn_skill", {openSound}},
        {"btn_gemcharge", "shop", "mc_btn_shop", {clickSound}},
        {"btn_goldcharge", "shop", "mc_btn_shop", {clickSound}},
        {"mc_btn_shop", "shop", "mc_btn_shop", {}},
        {"mc_btn_achievement", "achievements", "mc_btn_achievement", {openSound}},
    };
    PreparedPlayer player;
    for (const auto& press : presses) {
        SCOPED_TRACE(press.button);
        player.forgetEvents();
        player.press(press.button);
        EXPECT_EQ(player.label(panel), press.page);
        EXPECT_EQ(player.label(popup) == "open", !press.sounds.empty());
        EXPECT_EQ(player.sounds(), press.sounds);
        EXPECT_THAT(litButtons(player), ElementsAre(press.lit));
        player.tick(20);
    }
}

TEST(Lobby, APageCanBeClosedFromItsFirstFrameAndThenAsksForNothing)
{
    PreparedPlayer player;
    const std::pair<std::string, std::string> pages[] = {
        {"mc_btn_info", "btn_x1"},    {"mc_btn_skill", "btn_x2"},       {"mc_btn_shop", "btn_x3"},
        {"mc_btn_rank", "btn_x4"},    {"mc_btn_achievement", "btn_x7"}, {"btn_map", "btn_x8"},
        {"mc_currentarea", "btn_x6"},
    };
    for (const auto& [opener, closer] : pages) {
        SCOPED_TRACE(opener);
        player.forgetEvents();
        player.press(opener);
        // Pressed right after the opener, with no frames let pass by the test in between. The page
        // must close with one open and one click sound, leave no button lit and send no request.
        player.press(inMenu(closer));
        player.waitFor(popup, closedFrame);
        EXPECT_THAT(player.sounds(), ElementsAre(openSound, clickSound));
        EXPECT_THAT(litButtons(player), IsEmpty());
        EXPECT_THAT(player.requests(), IsEmpty());
    }
}

} // namespace
} // namespace tessaloom::test
