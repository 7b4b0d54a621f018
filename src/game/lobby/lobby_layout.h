#pragma once

#include "clip/geometry.h"

/// Where the lobby's controls lie on the stage.
namespace tessaloom::game::lobbyLayout {

/// The wells of gems, gold and zizod.
inline constexpr clip::Rect totals{104, 10, 372, 42};
inline constexpr clip::Rect missionButton = clip::Rect::around({44, 132}, {76, 88});
inline constexpr clip::Rect mapButton = clip::Rect::around({438, 660}, {72, 80});
/// The first area's spot with the marker over it.
inline constexpr clip::Rect firstArea{30, 560, 80, 120};

/// Button 1 to 5 of the bar along the bottom.
constexpr clip::Rect menuButton(int number)
{
    return clip::Rect::around({94 * static_cast<float>(number) - 42, 755}, {90, 80});
}

} // namespace tessaloom::game::lobbyLayout
