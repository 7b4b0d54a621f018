#pragma once

#include "game/data/language.h"

#include <string>
#include <string_view>

// How a player is named and summed up, on the ranking and on the my-info page. The pieces come from the server and
// may be anything, so each is first made one short line.

namespace tessaloom::game {

/// The user id, followed at once by the user number.
std::string playerTag(std::string_view userId, std::string_view userNumber);
/// Battles played, won and lost.
std::string recordText(std::string_view battles, std::string_view wins, std::string_view losses, Language language);
/// The account key as it may be shown: asterisks, and its last four characters.
std::string maskedKey(std::string_view key);

} // namespace tessaloom::game
