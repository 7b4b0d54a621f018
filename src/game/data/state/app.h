#pragma once

#include "game/data/version_number.h"

#include <string>

namespace tessaloom::game {

enum class ScreenStep { StartUp, Title, Lobby, Battle, Advert };

/// The running app: the screen it shows, and its version.
struct App {
    ScreenStep isCurrentFrameNum = ScreenStep::StartUp;
    std::string currentAppVersion;
    std::string tqIsVersion;                     ///< the newest version, as the server reports it
    std::optional<VersionNumber> tempAppVersion; ///< of currentAppVersion
    std::optional<VersionNumber> dpAppVersion;   ///< of tqIsVersion
};

} // namespace tessaloom::game
