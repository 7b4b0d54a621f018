#pragma once

#include "game/dialogs/dialog_look.h"

// The dialog pages that show one prize.

namespace tessaloom::game {

DialogBody dailyBonusBody();
DialogBody missionRewardBody();
/// The offer of a full stock of lives.
DialogBody lifeRefillBody();

/// A heap of gems or of gold, on the frames labelled "Gem" and "Gold".
Symbol missionPrize(float side);

} // namespace tessaloom::game
