/*
 * Prepares a stage for `battleStep`: the position on the chosen map gives the lineup, and the
 * lineup's total vital, with the deck, gives the action points.
 */
#include "game/battle/battle_entry.h"

#include "game/battle/rules/action_points.h"
#include "game/core/game.h"

namespace tessaloom::game {

void actionPointMonsterInfoSet(Game& game)
{
    GameState& state = game.state;
    const GameType map = state.battleChoice.isGameTypNum;
    // Past the end there is no stage to load, so the position itself is moved back and stays
    // there.
    if (state.progress.position(map).isEndOf(map)) state.progress.setPosition(map, lastStageOf(map));
    state.lineup = lineupOf(map, state.progress.position(map));
    // Summed afresh on each call, so a changed deck or stage needs another call before the battle
    // starts.
    int totalVital = 0;
    for (const MonsterSlot& slot : state.lineup.slots) totalVital += slot.tqVexmireMonsterVital;
    state.hero.tqActionPoint = actionPointProc(totalVital, state.deck, map, state.progress);
}

} // namespace tessaloom::game
