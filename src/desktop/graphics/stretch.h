#pragma once

#include "clip/geometry.h"

#include <algorithm>
#include <cmath>

// How a picture of the widget kit fills a box: its corners are kept, and a thin cross through its centre stretches.

namespace tessaloom::desktop {

/// The pixels a unit at which to draw the corners: the display's, or as many as fit a box of so many pixels.
inline float cornerDensity(clip::Size natural, int width, int height, float density)
{
    return std::min({density, static_cast<float>(width) / natural.width, static_cast<float>(height) / natural.height});
}

/// How many pixels at each end of a picture's length stay as they are.
inline int keptPixels(int length, float density)
{
    constexpr float band = 4; // in the picture's units
    const auto end = static_cast<int>(std::lround((static_cast<float>(length) - band * density) / 2));
    return std::clamp(end, 0, (length - 1) / 2);
}

} // namespace tessaloom::desktop
