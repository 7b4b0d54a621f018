#pragma once

#include "clip/text.h"
#include "game/data/element.h"
#include "game/texts/markup.h"

/// The colours that the pictures are drawn in, for the texts and effects that stand beside them.
namespace tessaloom::game::palette {

inline constexpr clip::Color ink = clip::rgb(0x24162b);
inline constexpr clip::Color night = clip::rgb(0x0d0716);
inline constexpr clip::Color white = clip::rgb(0xf1f1f1);
inline constexpr clip::Color tan = clip::rgb(0xc2ab91);
inline constexpr clip::Color grey = clip::rgb(0xcccccc);
inline constexpr clip::Color highlight = textHighlight;
inline constexpr clip::Color gold = clip::rgb(0xffd75e);
inline constexpr clip::Color green = clip::rgb(0x8fdc4a);
inline constexpr clip::Color red = clip::rgb(0xff6a5a);
inline constexpr clip::Color brown = clip::rgb(0x604100); ///< for text on a light plate

constexpr clip::Color of(Element element)
{
    constexpr PerElement<std::uint32_t> colours{0xff9a3c, 0x54c8ff, 0x8fdc4a, 0x9af0e0,
                                                0xdcae68, 0x9a88e8, 0xfff0a0, 0xec7be8};
    return element == Element::None ? white : clip::rgb(colours[element]);
}

} // namespace tessaloom::game::palette
