#pragma once

#include "bot/bot.h"
#include "game/data/state.h"

#include <cstdint>

namespace tessaloom::campaign {

/// Gives a new device this player's save and account, and plays their next stage of a map from the title to its result.
/// Throws std::runtime_error when the game does not get there.
bot::Ending attempt(const game::GameState& player, game::GameType map, std::uint64_t seed);

} // namespace tessaloom::campaign
