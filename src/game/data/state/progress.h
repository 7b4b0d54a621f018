#pragma once

#include "game/data/map_position.h"

namespace tessaloom::game {

/// How far the player has come. During a replay the position is that of the replayed stage.
struct Progress {
    int tqMyExpNum = 0;
    int oldTqMyLevelNum = 1; ///< the level that the level-up dialog last announced
    int tqGameAreaNum = 1, tqGameStageNum = 1;
    int tqGameDragonAreaNum = 1, tqGameDragonStageNum = 1;
    bool istqGameTutorial = false; ///< the tutorial is done
    bool isReviewNum = false;      ///< the reward for a store review was taken

    constexpr MapPosition position(GameType map) const
    {
        if (map == GameType::Dungeon) return {tqGameDragonAreaNum, tqGameDragonStageNum};
        return {tqGameAreaNum, tqGameStageNum};
    }
    constexpr void setPosition(GameType map, MapPosition to)
    {
        (map == GameType::Dungeon ? tqGameDragonAreaNum : tqGameAreaNum) = to.area;
        (map == GameType::Dungeon ? tqGameDragonStageNum : tqGameStageNum) = to.stage;
    }

    bool operator==(const Progress&) const = default;
};

/// Battles played, won and lost.
struct BattleRecord {
    int tqGameAroundNum = 0;
    int tqGameWinNum = 0;
    int tqGameLoseNum = 0;

    bool operator==(const BattleRecord&) const = default;
};

} // namespace tessaloom::game
