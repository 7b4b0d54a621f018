#pragma once

#include "clip/timer.h"
#include "game/battle/rules/board.h"
#include "game/core/game.h"

namespace tessaloom::game {

/// What one battle knows. Whether a cell is free or filled is the frame of its outline.
struct BattleState {
    bool isRunning = false; ///< from the battle step until the battle ends or is left
    bool isGame = false;    ///< the board takes moves
    bool dragMode = false;  ///< a piece is dragged or failing, or a turn runs
    bool isVictory = false;

    Board board;
    PieceQueue setPuzzlePiece;
    Piece currentPuzzlePiece;   ///< the one in the player's hand
    Piece randomPuzzleFloor;    ///< the one in the random box
    bool isRandomSkill = false; ///< the random box was used, which makes every miss dearer

    Numbered<bool, itemCount> isItemSpent;
    int tempVitalNum = 0; ///< the vital that a revival gives

    // What a full gauge stands for.
    int fullVital = 0, fullActionPoints = 0;

    // The running turn.
    Lines effectLines;
    BoardCell crossingRefill; ///< what a cross's row shows at the crossing until the lucky block comes
    int currentTimeNum = 0;   ///< its ticks so far
    int skillDamageTotalNum = 0, monsterDamageTotalNum = 0;
    int currentSelectMonster = 1;
    int darkLimitedNumber = 0; ///< casts of dark magic so far

    // What the battle has brought so far.
    int resultExp = 0, resultGem = 0;
    int crossAttackNum = 0, skeletonSoldierNum = 0, skeletonWarriorNum = 0;
};

/// The battle's room. Its procedures reach the battle screen, so they run on the battle step only.
struct Battle {
    Game& game;
    BattleState state;
    clip::Timer puzzleIntervalTimer;

    Clip& operator[](std::string_view path) const { return game.root()[path]; }
    Clip& child(std::string_view family, int number) const { return game.root().child(family, number); }

    Hero& hero() const { return game.state.hero; }
    MonsterSlot& monster(int slot) const { return game.state.lineup.slots[slot]; }
    GameType map() const { return game.state.battleChoice.isGameTypNum; }
    MapPosition position() const { return game.state.progress.position(map()); }
};

} // namespace tessaloom::game
