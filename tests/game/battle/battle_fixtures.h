#pragma once

#include "support/fighter.h"

#include <gmock/gmock.h>

// What the tests that play battles share.

namespace tessaloom::test {

inline constexpr int turnTick = 27;
/// Enough experience for the last level, whose hero outlasts many turns.
inline constexpr int veteran = 900'000;

inline std::string cellPath(int cell)
{
    return "mc_block" + std::to_string(cell);
}

inline std::string outlinePath(int cell)
{
    return cellPath(cell) + ".mc_outline";
}

/// A deck whose every line kills.
inline void mightyDeck(platform::KeyValueStore& store)
{
    std::vector<std::string> codes;
    for (const char element : {'F', 'W', 'T', 'N', 'A', 'D'})
        codes.push_back(std::string("TQSSKILL") + element + "0001");
    store.put("vexmireSkillCodeArray", codes);
    for (const char* key : {"vexmireSkillMinDamageArray", "vexmireSkillMaxDamageArray"})
        store.put(key, std::vector<std::string>(codes.size(), "500"));
}

/// Puts some of each of these items into a store.
inline auto holding(std::vector<int> items, double count = 2)
{
    return [=](platform::KeyValueStore& store) {
        for (const int item : items) store.put("tqGameItemNum" + std::to_string(item), count);
    };
}

inline void missTimes(Fighter& fighter, int times)
{
    for (int miss = 0; miss < times; ++miss) fighter.tick(fighter.bot().miss());
}

/// Fills these cells in order, throwing pieces away until the right one comes.
inline void fill(Fighter& fighter, std::initializer_list<int> cells)
{
    for (const int cell : cells) {
        fighter.waitUntil([&] {
            const auto queue = fighter.bot().look().queue;
            const auto piece = std::ranges::find(queue, fighter.label(cellPath(cell)));
            if (piece == queue.end())
                missTimes(fighter, 1);
            else
                fighter.drag("mc_puzzleblock" + std::to_string(piece - queue.begin() + 1), cellPath(cell));
            return fighter.label(outlinePath(cell)) != "" || fighter.frame(outlinePath(cell)) == 2;
        });
    }
}

/// Lets the bot play until a move of its completes a line, and stops before any time has passed.
inline void completeLine(Fighter& fighter)
{
    for (int wait = fighter.bot().move(); wait < turnTick; wait = fighter.bot().move()) {
        if (fighter.bot().isOver()) throw std::runtime_error("the battle ended before a line was complete");
        fighter.tick(wait);
    }
}

/// Lets the bot play, looking at every frame, until the condition holds. False if the battle ends first.
inline bool playUntil(Fighter& fighter, const std::function<bool()>& condition)
{
    for (int wait = 0; !fighter.bot().isOver(); --wait) {
        if (wait == 0) wait = fighter.bot().move();
        if (condition()) return true;
        fighter.tick();
    }
    return false;
}

} // namespace tessaloom::test
