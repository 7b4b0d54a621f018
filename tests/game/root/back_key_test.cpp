/*
 * Checks what the back key does, first on the message dialog alone and then on the menu pages of a
 * running game. The first test builds a bare screen with just the dialog and goes through its
 * pages by frame number; the second opens the menu pages one by one and backs out of each.
 */
#include "game/dialogs/dialog_look.h"
#include "game/dialogs/message_dialog.h"
#include "support/prepared_player.h"

#include <gmock/gmock.h>

namespace tessaloom::test {
namespace {

// Plays nothing and reports no channel, which lets a screen be built without a sound device.
class NoAudio final : public platform::Audio {
    Channel play(int, int) override { return Channel::None; }
    void stop(Channel) override {}
    void stopAll() override {}
};

TEST(BackKey, AnswersEachDialogPageAsItsNoOrElseItsOkButNeverEndsAWait)
{
    // The handler expected for each page: "no" where the page has a No, "ok" where it has just an
    // OK, and empty for a wait, which the key must not end. A new page belongs in one of the three
    // lists; so far they hold 2 to 41, 46 and 47, each once.
    const std::pair<std::string, std::vector<int>> framesByAnswer[] = {
        {"no", {2, 5, 6, 7, 10, 13, 16, 19, 22, 25, 29, 34}},
        {"ok", {4, 9, 15, 18, 21, 24, 26, 27, 31, 33, 36, 37, 38, 39}},
        {"", {3, 8, 11, 12, 14, 17, 20, 23, 28, 30, 32, 35, 40, 41, 46, 47}},
    };
    clip::Symbol root;
    root.add("mc_message", game::messageDialogLook({}));
    // Declared before the screen, the audio and the settings are destroyed after it.
    NoAudio audio;
    const game::Settings settings;
    game::Screen screen(std::move(root), audio, settings);
    game::MessageDialog dialog(screen);

    std::string answer;
    for (const auto& [expected, frames] : framesByAnswer)
        for (const int frame : frames) {
            const auto page = static_cast<game::DialogPage>(frame);
            // Cleared before each page, so a wait that calls no handler cannot pass on the answer
            // of the page before.
            answer.clear();
            dialog.setHandlers(page, {.onYes = [&] { answer = "ok"; }, .onNo = [&] { answer = "no"; }});
            dialog.open(page);
            // backOut() reports whether the key was used, which has to agree with whether a
            // handler ran.
            EXPECT_EQ(dialog.backOut(), !expected.empty()) << frame;
            EXPECT_EQ(answer, expected) << frame;
        }
}

TEST(BackKey, ClosesEachMenuPageInSilenceAndThenLeavesTheLobby)
{
    // Gives the player one mission, so that the mission page in the list has something to open
    // with.
    PreparedPlayer player({.store = [](platform::KeyValueStore& store) {
        for (const char* key : {"isMissionNum1", "missionTypeNum1", "missionEndNum1"}) store.put(key, 1.0);
    }});
    const std::pair<std::string, std::string> pages[] = {
        {"mc_btn_info", "myinfo"}, {"mc_btn_skill", "skill"},       {"mc_btn_shop", "shop"},
        {"mc_btn_rank", "rank"},   {"mc_currentarea", "gameready"}, {"mc_btn_achievement", "achievements"},
        {"btn_map", "map"},        {"mc_mission", "mission"},
    };
    for (const auto& [button, page] : pages) {
        SCOPED_TRACE(page);
        player.openMenu(button);
        player.tick(20);
        ASSERT_EQ(player.label("mc_mainmenupopup.mc_mainmenu"), page);
        // Opening a page makes events of its own; from here on just the closing is heard.
        player.forgetEvents();
        player.back();
        // The popup has finished closing at this frame, and the lobby button must be back on its
        // first one.
        player.waitFor("mc_mainmenupopup", 25);
        EXPECT_EQ(player.frame(button), 1);
        EXPECT_THAT(player.sounds(), testing::IsEmpty());
    }
    // With no page left open the same key leaves the lobby.
    player.back();
    EXPECT_EQ(player.label("."), "ready");
}

} // namespace
} // namespace tessaloom::test
