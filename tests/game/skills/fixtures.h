#pragma once

#include "game/data/tables/levels.h"
#include "support/prepared_player.h"

#include <map>

namespace tessaloom::test {

using Texts = std::vector<std::string>;

/// A preparation at the start of a player level, with some of the store's lists replaced.
inline Preparation withSkills(int level, std::map<std::string, Texts> lists, Preparation preparation = {})
{
    preparation.progress.experience = *game::levelMaxExp(level - 1);
    preparation.store = [lists = std::move(lists)](platform::KeyValueStore& store) {
        for (const auto& [key, list] : lists) store.put(key, list);
    };
    return preparation;
}

/// The numbers of those members of a family in the menu that are visible, such as "135".
inline std::string visibleOf(Player& player, const std::string& family, int count)
{
    std::string numbers;
    for (int number = 1; number <= count; ++number)
        if (player.visible(inMenu(family + std::to_string(number)))) numbers += std::to_string(number);
    return numbers;
}

/// The frames of a family in the menu, one digit each.
inline std::string framesOf(Player& player, const std::string& family, int count)
{
    std::string frames;
    for (int number = 1; number <= count; ++number)
        frames += std::to_string(player.frame(inMenu(family + std::to_string(number))));
    return frames;
}

} // namespace tessaloom::test
