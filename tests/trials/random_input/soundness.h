#pragma once

#include "support/player.h"

// What must hold in the bare lobby once every reply has come, whatever the player did before.

namespace tessaloom::test {

/// The saved totals and those in the resource bar are the server's.
void expectTotalsOfServer(Player& player);
/// The map page stands where the account does on both maps, and not on a stage that was replayed. Leaves it open.
void expectPositionsOfServer(Player& player);

} // namespace tessaloom::test
