#pragma once

#include "game/data/map_position.h"
#include "game/data/state/progress.h"
#include "game/data/state/wallet.h"
#include "platform/json.h"

#include <optional>
#include <string>

namespace tessaloom::game {

/// An account as the server keeps it, with the server's clock and the newest version of the app.
struct AccountRecord {
    int userNumber = 0;
    std::string userId;
    Wallet wallet;
    int experience = 0;
    MapPosition area, dungeon;
    BattleRecord battles;
    std::string lastPlayTime, registrationTime, serverTime;
    std::string newestVersion;
};

/// The record in a reply; nothing unless the reply is "ok" and the game can go on from all of it.
std::optional<AccountRecord> readAccountRecord(const platform::Json& reply);

} // namespace tessaloom::game
