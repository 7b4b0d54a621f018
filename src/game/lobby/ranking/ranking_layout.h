#pragma once

#include "clip/geometry.h"

#include <algorithm>

/// Where the parts of the ranking page lie on the stage.
namespace tessaloom::game::rankingLayout {

inline constexpr clip::Rect heads{26, 134, 428, 40};
inline constexpr clip::Rect list{26, 176, 428, 466};
inline constexpr clip::Rect note{56, 646, 368, 28};

inline constexpr int rowCount = 30;
inline constexpr int medalCount = 3;
/// How far the board can be dragged up, which brings its last row to the foot of the list.
inline constexpr float scrollRange = 450;

/// A row of the board at rest, counted from 0. The rows with a medal are taller.
constexpr clip::Rect row(int index)
{
    constexpr float tall = 40, low = 29;
    const int tallAbove = std::min(index, medalCount);
    return {list.left + 6,
            list.top + 6 + tall * static_cast<float>(tallAbove) + low * static_cast<float>(index - tallAbove),
            list.width - 12, index < medalCount ? tall : low};
}

} // namespace tessaloom::game::rankingLayout
