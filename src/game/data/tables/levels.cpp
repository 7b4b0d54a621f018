#include "game/data/tables/levels.h"

#include <algorithm>
#include <array>

namespace tessaloom::game {

namespace {

/// Entry n is the experience at which level n + 1 starts.
// clang-format off
constexpr std::array<int, maxPlayerLevel> levelMaxExpArray{
    0, 40, 80, 120, 165, 210, 255, 305, 355, 405,
    485, 585, 735, 935, 1185, 1485, 1885, 2385, 3035, 3735,
    4535, 5435, 6435, 7535, 8735, 10135, 11635, 13235, 14935, 16935,
    19435, 22435, 25935, 30435, 35435, 40935, 46935, 53435, 60435, 68435,
    77435, 87435, 98435, 110435, 123435, 137435, 152435, 168435, 185435, 205435,
    227435, 251435, 277435, 305435, 335435, 367435, 401435, 437435, 475435, 515435,
    558435, 604435, 653435, 705435, 760435, 818435, 879435, 943435, 1010435, 1080435,
};
// clang-format on

constexpr int firstVital = 200;
constexpr int levelsPerBand = 10;
/// The vital that each level adds, by band of ten levels.
constexpr std::array<int, maxPlayerLevel / levelsPerBand> vitalGains{10, 20, 50, 60, 70, 80, 90};

} // namespace

int levelOf(int experience)
{
    const auto levelsStarted = std::ranges::upper_bound(levelMaxExpArray, experience) - levelMaxExpArray.begin();
    return std::max(1, static_cast<int>(levelsStarted));
}

std::optional<int> levelMaxExp(int level)
{
    if (level == maxPlayerLevel) return std::nullopt;
    return levelMaxExpArray.at(level);
}

int myVitalNum(int level)
{
    int vital = firstVital;
    for (int reached = 2; reached <= level; ++reached) vital += vitalGains.at((reached - 1) / levelsPerBand);
    return vital;
}

} // namespace tessaloom::game
