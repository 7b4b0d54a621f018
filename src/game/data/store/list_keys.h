#pragma once

#include "game/data/state.h"
#include "platform/stores.h"

namespace tessaloom::game {

/// Reads the deck's five lists and the skills' 48. Whatever is missing or unusable in them takes its default.
void loadLists(GameState& state, const platform::KeyValueStore& store);
/// Puts all these lists into the store, their numbers as decimal texts.
void putLists(const GameState& state, platform::KeyValueStore& store);

} // namespace tessaloom::game
