#pragma once

#include "game/data/numbered.h"
#include "game/data/skill.h"

#include <string_view>

namespace tessaloom::game {

/// A web page, and the address that is shown beside its button.
struct PageLink {
    std::string_view url, shownAddress;
};

/// Everything that ties a build to the outside world. The values are set in cmake/Settings.cmake.
struct BuildSettings {
    std::string_view storeLinkURL; ///< the game's own page in the app store
    Numbered<std::string_view, 2> otherGameURL;
    PageLink communityPage, socialPage;
    std::string_view contactAddress;
    std::string_view credits; ///< several lines

    std::string_view android_app_id; ///< the game's identifier at the video service
    std::string_view android_video_zone;
    std::string_view android_rewardvideo_zone;

    Numbered<std::string_view, skillCount> achievementIds;

    /// The game services' identifier of the achievement for using a skill 100 times.
    std::string_view use100_Skill(Skill skill) const { return achievementIds[skill.ordinal()]; }
};

extern const BuildSettings buildSettings;

} // namespace tessaloom::game
