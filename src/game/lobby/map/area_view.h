#pragma once

#include "game/data/state/progress.h"

namespace tessaloom::game {

/// The frames of a stage's button.
enum class StageState { Cleared = 1, Current, Locked };

/// How far the player has come in one area or dungeon floor.
struct AreaView {
    bool isReached = false; ///< its picture may be shown
    int currentStage = 0;   ///< 0 when all its stages are locked, and one beyond the last when all are cleared

    constexpr StageState stateOf(int stage) const
    {
        if (stage == currentStage) return StageState::Current;
        return stage < currentStage ? StageState::Cleared : StageState::Locked;
    }
};

/// `area` may be the one after the last, which stands for what is still to come and is never reached.
AreaView viewOf(GameType map, int area, const Progress& progress, int level);

} // namespace tessaloom::game
