/*
 * Covers the rewarded video with its daily limit, the record of what was earned, and the advert
 * that follows every fifth result. The first test plays through the lobby as a player would. The
 * others call the video functions on a bare game and act as the platform themselves, by reporting
 * rewards through the callbacks that videoAdInit hands to the fake phone.
 */
#include "game/core/videos.h"
#include "game/data/settings.h"
#include "game/root/advert_step.h"
#include "game/root/root_look.h"
#include "support/fake_phone.h"
#include "support/prepared_player.h"

#include <gmock/gmock.h>

namespace tessaloom::test {
namespace {

using namespace game;
using namespace std::string_literals;
using testing::ElementsAre;

TEST(RewardedVideo, PaysOneZizodAndTheTenthOfTheDayTakesTheButtonAway)
{
    PreparedPlayer player({.zizod = 4});
    for (int watched = 1; watched <= 10; ++watched) {
        ASSERT_TRUE(player.sees("rewardvideo_button"));
        player.press("rewardvideo_button");
        player.tick(100);
        EXPECT_EQ(player.text("txt_zizod"), std::to_string(4 + watched));
    }
    EXPECT_EQ(player.accountNumber("tqZizodNum"), 14);
    // The s suffix keeps the zero bytes in the string. The name follows its length in two bytes,
    // and the amount is a number in four bytes, highest first, so ten videos give 0x0a.
    EXPECT_EQ(player.secret("rewardvideo_name"), "\0\5zizod"s);
    EXPECT_EQ(player.secret("rewardvideo_amount"), "\0\0\0\x0a"s);
    EXPECT_FALSE(player.sees("rewardvideo_button"));

    // The limit has to come from the store, since the restart drops what was in memory.
    player.restart();
    player.enterLobby();
    EXPECT_FALSE(player.sees("rewardvideo_button"));
}

class VideoAdverts : public testing::Test {
protected:
    FakePhone phone;
    Game game{phone.asPlatform(), 1, rootLook()};
};

TEST_F(VideoAdverts, TheRewardRecordGoesOnOnlyUnderTheSameName)
{
    // A usable record grows by the 3 reported: 0x1ff becomes 0x202, and the bytes of -2 become 1.
    // The largest number stays where it is and does not wrap. Another name, a wrong length or a
    // record that is too short starts again at 3.
    const struct {
        std::string name, amount, reportedName, amountAfter;
    } cases[] = {
        {"\0\5zizod"s, "\0\0\1\xff"s, "zizod", "\0\0\2\2"s},
        {"\0\5zizod"s, "\xff\xff\xff\xfe"s, "zizod", "\0\0\0\1"s},
        {"\0\5zizod"s, "\x7f\xff\xff\xff"s, "zizod", "\x7f\xff\xff\xff"s},
        {"\0\5zizod"s, "\0\0\1\xff"s, "coins", "\0\0\0\3"s},
        {"\0\5coins"s, "\0\0\1\xff"s, "zizod", "\0\0\0\3"s},
        {"\0\7zizod"s, "\0\0\1\xff"s, "zizod", "\0\0\0\3"s},
        {"\0\5zizod"s, "\1"s, "zizod", "\0\0\0\3"s},
    };
    for (const auto& one : cases) {
        phone.secrets.device = {{"rewardvideo_name", one.name}, {"rewardvideo_amount", one.amount}};
        videoAdInit(game);
        // A report without success comes first. Its 50 must not be added, or it would show in the
        // amount below.
        phone.videoSetup.onReward(false, one.reportedName, 50);
        phone.videoSetup.onReward(true, one.reportedName, 3);
        EXPECT_EQ(phone.secrets.read("rewardvideo_name"), "\0\5zizod"s);
        EXPECT_EQ(phone.secrets.read("rewardvideo_amount"), one.amountAfter) << "case " << &one - cases;
    }
}

TEST_F(VideoAdverts, TheButtonNeedsAVideoAndAFinishedTutorial)
{
    game.screen.go(RootFrame::Lobby);
    for (const bool hasVideos : {true, false})
        for (const bool isTutorialDone : {true, false}) {
            // Set before videoAdInit, so that the button is decided by what the phone offers in
            // this round.
            phone.hasVideos = hasVideos;
            game.state.progress.istqGameTutorial = isTutorialDone;
            videoAdInit(game);
            VideoAdButtonSet(game);
            EXPECT_EQ(game.root()["rewardvideo_button"].isVisible(), hasVideos && isTutorialDone);
        }
}

TEST_F(VideoAdverts, EveryFifthResultWaitsThreeSecondsWithOrWithoutAVideo)
{
    AdvertStep advert(game);
    // Stands in for the game's own wiring: reaching the advert frame starts the step that later
    // leads back to the map.
    game.root().onFrame(numberOf(RootFrame::Advert), [&] { advert.enter(); });
    for (const bool hasVideos : {true, false}) {
        phone.hasVideos = hasVideos;
        videoAdInit(game);
        // Four results go straight to the map and the fifth to the advert. The second round needs
        // five again, so the count has to start over after an advert.
        for (int result = 1; result <= 5; ++result) {
            playVideo(game);
            EXPECT_EQ(game.root().label(), result < 5 ? "map" : "adver");
        }
        // The advert step lasts 90 frames. The label is checked before each tick, so leaving even
        // one frame early fails.
        for (int frame = 0; frame < 90; ++frame) {
            ASSERT_EQ(game.root().label(), "adver");
            game.screen.stage.tick();
        }
        EXPECT_EQ(game.root().label(), "map");
        // The list is not emptied between the rounds. It holds the one video of the first round,
        // and the second, without videos, must add nothing.
        EXPECT_THAT(phone.videoZones, ElementsAre(buildSettings.android_video_zone));
    }
}

} // namespace
} // namespace tessaloom::test
