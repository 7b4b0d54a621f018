#pragma once

#include <optional>

namespace tessaloom::game {

inline constexpr int maxPlayerLevel = 70;
/// The level from which the dragon dungeon is open.
inline constexpr int dungeonUnlockLevel = 10;

/// The level, 1 to 70, of a player with this much experience.
int levelOf(int experience);
/// The total experience at which the level after this one starts: 0 for level 0, and nothing for the last level.
std::optional<int> levelMaxExp(int level);
/// The hero's full vital at a level.
int myVitalNum(int level);

} // namespace tessaloom::game
