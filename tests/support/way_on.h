#pragma once

#include "support/player.h"

namespace tessaloom::test {

/// Makes the one touch with which a player heads for the bare lobby from wherever they are, if there is one to make:
/// declines questions, follows the tutorial, fights a battle out and closes pages. Lets no time pass.
/// Gives the frames to wait before the next touch, or 0 in the bare lobby.
int stepTowardsLobby(Player& player);

/// Takes such steps until the lobby stays bare. Throws when it is not reached.
void findWayToLobby(Player& player);

/// The step, pages and popups that show, for a failure's message.
std::string whereIs(Player& player);

} // namespace tessaloom::test
