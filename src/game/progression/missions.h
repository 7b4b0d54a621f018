#pragma once

#include "game/core/game.h"
#include "game/progression/mission_rules.h"

// The three daily missions: how they are made and how they advance.

namespace tessaloom::game {

/// Replaces all three missions with new ones, claimed or not.
void missionProduce(Game& game);

/// Counts a finished battle towards every active mission.
void missionProgressProc(Game& game, const BattleTally& tally);
/// Counts one paid training towards every active mission, and refreshes the lobby's mission button.
void missionSkillProgressProc(Game& game);

/// Shows the lobby's mission button while a mission is active, and rings it while a reward waits.
void isMissionCheck(Game& game);

} // namespace tessaloom::game
