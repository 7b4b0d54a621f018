/*
 * Runs the interstitial and the rewarded video through the platform's video service. Setup hands
 * the service two handlers: one keeps a ready flag for each zone, the other pays the player for a
 * rewarded video. That payment changes the day's count, the zizod and the lobby button in memory
 * at once, while the count is stored only when the server has answered. The reward's name and
 * running amount live in a separate store and start afresh when the name changes.
 */
#include "game/core/videos.h"

#include "game/core/game.h"
#include "game/data/settings.h"
#include "game/online/reward_video_store.h"

#include <algorithm>

namespace tessaloom::game {
namespace {

constexpr int rewardVideosPerDay = 10, zizodPerVideo = 1;
constexpr int resultsPerInterstitial = 5;

/// Starts the record afresh, under the name that the service now gives the reward.
void resetRewardVideoCounter(Game& game)
{
    Videos& videos = game.state.videos;
    videos.cur_rewardvideo_name = game.platform.videos.rewardName(videos.cur_rewardvideo_zone);
    videos.cur_rewardvideo_amount = 0;
    RewardVideoStore store(game.platform.secrets);
    store.saveName(videos.cur_rewardvideo_name);
    store.saveAmount(0);
}

// A stored amount belongs to one reward name. If the service now gives another name, the old
// amount is dropped instead of being carried over.
void loadRewardVideoCounter(Game& game)
{
    Videos& videos = game.state.videos;
    const RewardVideoStore store(game.platform.secrets);
    videos.cur_rewardvideo_name = game.platform.videos.rewardName(videos.cur_rewardvideo_zone);
    if (store.name() == videos.cur_rewardvideo_name)
        videos.cur_rewardvideo_amount = store.amount();
    else
        resetRewardVideoCounter(game);
}

void handleAdAvailabilityChange(Game& game, bool available, const std::string& zone)
{
    Videos& videos = game.state.videos;
    // The two zones are tested one after the other, so a zone used for both kinds would set both
    // flags.
    if (zone == videos.cur_video_zone) videos.isVideoAdReady1 = available;
    if (zone != videos.cur_rewardvideo_zone) return;
    videos.isVideoAdReady2 = available;
    if (available) loadRewardVideoCounter(game);
}

void handleRewardVideoEvent(Game& game, bool success, const std::string& name, int amount)
{
    if (!success) return;
    Videos& videos = game.state.videos;
    // The video counts against the day's at once, but is stored only once its zizod is paid, so that a death before
    // that costs the player nothing. A video watched since then is stored by its own payment.
    const int watched = ++videos.isRewardVideoNum;
    game.state.wallet.tqZizodNum += zizodPerVideo;
    // If the count goes from 0 to 2 before the first payment is answered, the first callback holds
    // 1, sees 2 and stores nothing; the second holds 2 and stores it.
    game.server.tessaloomAdd(Currency::Zizod, zizodPerVideo, "RewardVideo", [&game, watched] {
        if (game.state.videos.isRewardVideoNum == watched) game.save.saveisRewardVideoNum(watched);
    });
    goldZizodSet(game);
    VideoAdButtonSet(game);

    // The name is checked before the amount is added, because a reset afterwards would wipe out
    // what this video earned.
    if (name != videos.cur_rewardvideo_name) resetRewardVideoCounter(game);
    // Added in 64 bits, since the sum can leave the 32-bit range: 2147483647 + 5 is held at
    // 2147483647 instead of overflowing.
    const std::int64_t sum = std::int64_t{videos.cur_rewardvideo_amount} + amount;
    videos.cur_rewardvideo_amount = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
    RewardVideoStore(game.platform.secrets).saveAmount(videos.cur_rewardvideo_amount);
}

} // namespace

void videoAdInit(Game& game)
{
    // The zones are filled in before the service is configured, because the availability handler
    // compares each report with them. The handlers get the game through std::ref, as
    // std::bind_front would otherwise try to copy it.
    Videos& videos = game.state.videos;
    videos.cur_app_id = buildSettings.android_app_id;
    videos.cur_video_zone = buildSettings.android_video_zone;
    videos.cur_rewardvideo_zone = buildSettings.android_rewardvideo_zone;
    game.platform.videos.configure({.version = "1.0",
                                    .appId = videos.cur_app_id,
                                    .interstitialZone = videos.cur_video_zone,
                                    .rewardedZone = videos.cur_rewardvideo_zone,
                                    .onAvailability = std::bind_front(handleAdAvailabilityChange, std::ref(game)),
                                    .onReward = std::bind_front(handleRewardVideoEvent, std::ref(game))});
}

void VideoAdButtonSet(Game& game)
{
    const Videos& videos = game.state.videos;
    // A step without the button yields null and is skipped. After the tenth video the test 10 < 10
    // fails and the button is hidden.
    if (Clip* button = game.root().find("rewardvideo_button"))
        button->setVisible(videos.isRewardVideoNum < rewardVideosPerDay && videos.isVideoAdReady2 &&
                           game.state.progress.istqGameTutorial);
}

void playRewardVideo(Game& game)
{
    const std::string& zone = game.state.videos.cur_rewardvideo_zone;
    if (game.platform.videos.isAvailable(zone)) game.platform.videos.showRewarded(zone);
}

void playVideo(Game& game)
{
    Videos& videos = game.state.videos;
    // Starting from 0, four exits count 1 to 4 and go to the lobby; the fifth sets the count back
    // to 0 and goes to the advert step, even when no video is ready to play there.
    if (++videos.isAdverCount < resultsPerInterstitial) {
        game.screen.go(RootFrame::Lobby);
        return;
    }
    videos.isAdverCount = 0;
    game.screen.go(RootFrame::Advert);
    if (videos.isVideoAdReady1 && game.platform.videos.isAvailable(videos.cur_video_zone))
        game.platform.videos.showInterstitial(videos.cur_video_zone);
}

} // namespace tessaloom::game
