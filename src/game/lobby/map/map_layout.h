#pragma once

#include "clip/geometry.h"
#include "game/data/map_position.h"
#include "game/ui/row.h"

#include <string_view>

/// Where the parts of the map page lie on the stage.
namespace tessaloom::game::mapLayout {

inline constexpr clip::Rect areaButtons{26, 174, 428, 106};
inline constexpr clip::Rect preview{26, 284, 428, 152};
inline constexpr clip::Rect stages{26, 440, 428, 230};

/// The stages lie along a road that winds down in four rows.
constexpr clip::Point stagePlace(GameType map, int stage)
{
    constexpr int rows = 4;
    constexpr float rowPitch = 54, roadWidth = 316;
    const int columns = sizeOf(map).stages / rows;
    const int row = (stage - 1) / columns, step = (stage - 1) % columns;
    const int column = row % 2 == 0 ? step : columns - 1 - step;
    return stages.centre() +
           clip::Point{inRow(column, columns, roadWidth / static_cast<float>(columns - 1)), inRow(row, rows, rowPitch)};
}

/// The family of the buttons that pick an area or a floor.
constexpr std::string_view areaButtonFamily(GameType map)
{
    return map == GameType::Dungeon ? "mc_d" : "mc_m";
}

/// The frame of the preview that holds the picture of an area or a floor.
constexpr int pictureFrame(GameType map, int area)
{
    return 1 + area + (map == GameType::Dungeon ? areaMap.areas : 0);
}

} // namespace tessaloom::game::mapLayout
