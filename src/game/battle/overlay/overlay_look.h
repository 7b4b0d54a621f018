#pragma once

#include "clip/symbol.h"
#include "game/data/map_position.h"

#include <array>
#include <string_view>

// What the overlay's look and its behaviour agree on, and the parts that the look is put together from.

namespace tessaloom::game {

/// The frames on which the overlay stops.
enum class OverlayFrame { IntroEnd = 40, Cards, Victory = 76, Defeat = 111, DataSave };

/// One of the two result pages, with the segment that plays up to it.
struct ResultPage {
    OverlayFrame frame;
    std::string_view label; ///< of the segment's first frame
    int buttonNumber;       ///< ends the names of its buttons
    std::string_view fieldSuffix;
};

inline constexpr ResultPage victoryPage{OverlayFrame::Victory, "승리", 1, ""};
inline constexpr ResultPage defeatPage{OverlayFrame::Defeat, "패배", 2, "2"};

/// The values of a result page: the three rewards, then the player's record.
inline constexpr std::array<std::string_view, 6> resultFields{"txt_exp",    "txt_gold", "txt_jewel",
                                                              "txt_around", "txt_win",  "txt_lose"};

/// The frame of the monster card that shows a monster; its first frame is empty.
constexpr int monsterCardFrame(int monster)
{
    return monster + 1;
}

/// The frame of the area-clear banner's `mc_map` that shows an area or a dungeon floor.
constexpr int mapPictureFrame(GameType map, int area)
{
    return 1 + area + (map == GameType::Dungeon ? areaMap.areas : 0);
}

/// The size of the panel of either card.
inline constexpr clip::Size cardSize{436, 560};

clip::Symbol monsterCardLook();
clip::Symbol guideCardLook();
clip::Symbol areaClearLook();
/// Adds both result pages and their segments to the overlay's timeline.
void addResultPages(clip::Symbol& overlay);
/// The landscape of an area or a dungeon floor, seen through a gilded window.
clip::Symbol landscapeWindow(GameType map, int area, clip::Size window);

} // namespace tessaloom::game
