#pragma once

#include <cstdint>
#include <string>

namespace tessaloom::game {

/// What the game knows of the video adverts.
struct Videos {
    int isRewardVideoNum = 0; ///< rewarded videos watched today; stored
    bool isAdverView = true;  ///< stored

    std::string cur_app_id, cur_video_zone, cur_rewardvideo_zone;
    std::string cur_rewardvideo_name;
    std::int32_t cur_rewardvideo_amount = 0;
    bool isVideoAdReady1 = false; ///< an interstitial video is ready
    bool isVideoAdReady2 = false; ///< a rewarded video is ready
    int isAdverCount = 0;         ///< results confirmed since the last interstitial
    int reStartCount = 0;         ///< seconds spent on the advert step
};

} // namespace tessaloom::game
