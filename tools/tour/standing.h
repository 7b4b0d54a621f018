#pragma once

#include "game/data/currency.h"
#include "game/data/map_position.h"
#include "platform/stores.h"

#include <vector>

namespace tessaloom::tour {

using StoreKeys = std::vector<std::pair<std::string, platform::KeyValueStore::Value>>;

/// What a player has who is past the tutorial, has taken today's bonus and has seen the page of their level.
struct Standing {
    int funds = 0; ///< of each of gold, gems and zizod
    int life = game::fullLifeStock;
    int level = 1;
    game::MapPosition area{1, 1}, dungeon{1, 1};
    StoreKeys keys; ///< put into the device's store after all else
};

/// Makes a new account on the folder's built-in server, and replaces the save by one of its own. No game may run.
void prepare(const std::string& dataDir, const Standing& standing, const std::string& now);

/// A deck whose first line fells any monster.
StoreKeys unbeatableDeck();

} // namespace tessaloom::tour
