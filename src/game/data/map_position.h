#pragma once

namespace tessaloom::game {

/// The two maps on which battles are fought.
enum class GameType { None, Area, Dungeon };

/// How many areas (or floors) a map has, and how many stages each of them.
struct MapSize {
    int areas = 0, stages = 0;
};

inline constexpr MapSize areaMap{15, 20};
inline constexpr MapSize dungeonMap{5, 16};

constexpr MapSize sizeOf(GameType map)
{
    return map == GameType::Dungeon ? dungeonMap : areaMap;
}

/// A stage of an area or of a dungeon floor. Stage 1 of the area after the last one marks a cleared map.
struct MapPosition {
    int area = 1, stage = 1;

    /// Whether a battle can be fought here.
    constexpr bool isStageOf(GameType map) const
    {
        return area >= 1 && area <= sizeOf(map).areas && stage >= 1 && stage <= sizeOf(map).stages;
    }
    /// Whether this marks every stage of the map as cleared.
    constexpr bool isEndOf(GameType map) const { return area == sizeOf(map).areas + 1 && stage == 1; }
    /// Whether a player's progress can stand here.
    constexpr bool isOn(GameType map) const { return isStageOf(map) || isEndOf(map); }
    /// Where clearing this stage leads.
    constexpr MapPosition next(GameType map) const
    {
        return stage < sizeOf(map).stages ? MapPosition{area, stage + 1} : MapPosition{area + 1, 1};
    }

    bool operator==(const MapPosition&) const = default;
};

constexpr MapPosition lastStageOf(GameType map)
{
    return {sizeOf(map).areas, sizeOf(map).stages};
}

} // namespace tessaloom::game
