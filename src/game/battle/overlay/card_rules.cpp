#include "game/battle/overlay/card_rules.h"

#include "game/data/tables/monsters.h"

namespace tessaloom::game {
namespace {

/// The first area brings something new on each of its first stages.
constexpr Numbered<StageCards, 11> firstAreaCards{{{
    {skeletonSoldier},
    {skeletonWarrior},
    {0, Guide::BonusPieces},
    {0, Guide::BonusPieces},
    {0, Guide::BonusPieces},
    {3},
    {0, Guide::LuckyPiece},
    {0, Guide::LuckyPiece},
    {0, Guide::LuckyPiece},
    {0, Guide::DarkMagic},
    {4},
}}};

/// Every later area has two monsters of its own, one for each half; every dungeon floor has one keeper.
constexpr int secondHalfStage = 11;
constexpr int firstKeeper = monsterCount - dungeonMap.areas + 1;

} // namespace

StageCards cardsOf(GameType map, MapPosition position, bool isTutorialDone)
{
    const auto [area, stage] = position;
    if (map == GameType::Dungeon) return {stage == 1 ? firstKeeper + area - 1 : 0};
    if (area == 1) {
        // The tutorial does its own introductions.
        if (stage == 1 && !isTutorialDone) return {};
        return firstAreaCards.has(stage) ? firstAreaCards[stage] : StageCards{};
    }
    if (stage == 1) return {2 * area + 1};
    if (stage == secondHalfStage) return {2 * area + 2};
    return {};
}

std::array<Element, 3> elementLines(Element own)
{
    if (own == Element::None) return {};
    const Element before = own == Element::Fire ? Element::Poison : static_cast<Element>(numberOf(own) - 1);
    return {own, before, next(own)};
}

} // namespace tessaloom::game
