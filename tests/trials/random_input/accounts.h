#pragma once

#include "game/data/random.h"
#include "support/player.h"

namespace tessaloom::test {

/// Where a trial's player starts from.
enum class Start { FreshInstall, Poor, Rich, EndGame };

/// A running game of a player of this kind, with the details left to chance.
std::shared_ptr<Player> makePlayer(Start start, const PlayerOptions& device, game::Random& random);

} // namespace tessaloom::test
