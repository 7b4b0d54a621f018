#pragma once

#include "clip/text.h"

#include <functional>

namespace tessaloom::desktop {

/// All that layout needs to know of fonts and pictures.
struct TextMetrics {
    std::function<float(char32_t)> advance;                 ///< in ems
    std::function<float(const std::string&)> pictureAspect; ///< width over height
};

struct PlacedCharacter {
    char32_t character;
    clip::Point pen; ///< on the baseline
    float size;
    clip::Color color;
};

struct PlacedPicture {
    std::string name;
    clip::Rect box;
};

/// A text block set in its box, in units from the box's top left corner. Blanks take room but are not listed.
struct TextLayout {
    std::vector<PlacedCharacter> characters;
    std::vector<PlacedPicture> pictures;
    float scale = 1;  ///< what it had to shrink to
    bool cut = false; ///< whether some of it gave way to an ellipsis
    int rows = 0;     ///< the baselines its lines were set on, more than the lines where they wrapped
};

/// Sets a block as large as it fits. Its cost is bounded, however long the text.
TextLayout layOutText(const clip::TextBlock& block, const TextMetrics& metrics);

} // namespace tessaloom::desktop
