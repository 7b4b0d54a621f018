// tessaloom-campaign: lets the bot play every stage to its result, and prints its wins by area.

#include "app/command_line.h"
#include "campaign/attempt.h"
#include "campaign/veteran.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iomanip>
#include <iostream>

namespace tessaloom::campaign {
namespace {

using namespace game;

/// Plays an area or a floor and prints its row. Gives a letter for each stage: W for a win, and a dot for a defeat.
std::string playArea(GameType map, int area, int replays, std::uint64_t& seed)
{
    const std::string name = (map == GameType::Dungeon ? "floor " : "area ") + std::to_string(area);
    std::string endings;
    for (int stage = 1; stage <= sizeOf(map).stages; ++stage) {
        try {
            endings +=
                attempt(veteranBefore(map, {area, stage}, replays), map, seed++) == bot::Ending::Victory ? 'W' : '.';
        } catch (const std::exception& error) {
            throw std::runtime_error(name + ", stage " + std::to_string(stage) + ": " + error.what());
        }
    }
    const GameState player = veteranBefore(map, {area, 1}, replays);
    std::cout << std::left << std::setw(9) << name << std::right << std::setw(6) << player.progress.oldTqMyLevelNum
              << std::setw(10) << player.deck.front().level << std::setw(4) << std::ranges::count(endings, 'W') << '/'
              << endings.size() << "  " << endings << std::endl;
    return endings;
}

void playCampaign(int replays, std::uint64_t seed)
{
    std::cout << "          level  training   wins  stages\n";
    std::string endings;
    for (const GameType map : {GameType::Area, GameType::Dungeon})
        for (int area = 1; area <= sizeOf(map).areas; ++area) endings += playArea(map, area, replays, seed);
    std::cout << std::ranges::count(endings, 'W') << " of " << endings.size() << " stages won\n";
}

} // namespace
} // namespace tessaloom::campaign

int main(int argc, char** argv)
{
    std::uint64_t seed = 1;
    int replays = 2;
    CLI::App app("Plays each stage once from a prepared save, and reports the wins by area.", "tessaloom-campaign");
    app.add_option("--seed", seed, "The seed of the first battle; each further one counts up")->capture_default_str();
    app.add_option("--replays", replays, "How often the player has replayed each earlier stage")
        ->check(CLI::Range(0, 100))
        ->capture_default_str();
    return tessaloom::runProgram(app, argc, argv, [&] { tessaloom::campaign::playCampaign(replays, seed); });
}
