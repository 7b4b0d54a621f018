/*
 * Centres the stage in the window at the smaller of the two axis ratios, leaving equal margins on
 * the other axis.
 */
#include "desktop/graphics/viewport.h"

#include <algorithm>
#include <cmath>

namespace tessaloom::desktop {

Viewport Viewport::fitting(int width, int height)
{
    const clip::Size stage = clip::stageRect.size();
    // A side of zero or less counts as one pixel, so toStage never divides by a zero scale.
    const clip::Size room{static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    const float scale = std::min(room.width / stage.width, room.height / stage.height);
    return {{std::round((room.width - stage.width * scale) / 2), std::round((room.height - stage.height * scale) / 2)},
            scale};
}

} // namespace tessaloom::desktop
