/*
 * Turns a battle's outcome into experience, gold and the position to stand on next. Gold is worked
 * out last, from the experience after bonuses and doubling.
 */
#include "game/battle/rules/rewards.h"

#include <algorithm>

namespace tessaloom::game {
namespace {

constexpr int expPerArea = 5, expPerFloor = 10;
constexpr int mostGold = 500;
constexpr int defeatGoldShare = 4; ///< a defeat pays a quarter

} // namespace

Rewards rewardsOf(const Outcome& outcome, const BattleChoice& choice, MapPosition fought)
{
    Rewards rewards{.exp = outcome.monsterExp,
                    .position = choice.isGameMode == GameMode::Replay ? choice.oldPosition() : fought};
    if (outcome.isVictory && choice.isGameMode == GameMode::Progress) {
        rewards.exp += fought.area * (choice.isGameTypNum == GameType::Dungeon ? expPerFloor : expPerArea);
        rewards.position = fought.next(choice.isGameTypNum);
        // Clearing stage 20 of area 3 leads to stage 1 of area 4, so this becomes 4; stage 7 leads
        // to stage 8 and it stays 0.
        if (rewards.position.area != fought.area) rewards.nextArea = rewards.position.area;
    }
    if (outcome.hasDoubleExp) rewards.exp *= 2;
    // A defeat with 90 experience pays 90 / 4 = 22 gold; a victory with 700 is cut to 500.
    rewards.gold = std::min(outcome.isVictory ? rewards.exp : rewards.exp / defeatGoldShare, mostGold);
    return rewards;
}

} // namespace tessaloom::game
