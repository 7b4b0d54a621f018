#pragma once

#include <optional>

namespace tessaloom::game {

/// What follows from the player's experience, set anew on every entry into the lobby.
struct Player {
    int tqMyLevelNum = 1;
    std::optional<int> maxExpNum = 0; ///< where the next level starts; nothing at the last level
};

/// What the hero takes into a battle and uses up there.
struct Hero {
    int tqMyVitalNum = 0;
    int skillResetCountNum = 0;
    int tqActionPoint = 0;
};

} // namespace tessaloom::game
