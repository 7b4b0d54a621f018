#pragma once

#include "clip/drawing.h"

namespace tessaloom::desktop {

/// Where a stage lies among a renderer's pixels.
struct Viewport {
    clip::Point origin;
    float scale = 1; ///< pixels a unit
    clip::Size stage = clip::stageRect.size();

    /// The stage as large as it fits into so many pixels, in their middle.
    static Viewport fitting(int width, int height);

    clip::Matrix toPixels() const { return {scale, 0, 0, scale, origin.x, origin.y}; }
    clip::Point toStage(clip::Point pixel) const
    {
        return {(pixel.x - origin.x) / scale, (pixel.y - origin.y) / scale};
    }

    bool operator==(const Viewport&) const = default;
};

} // namespace tessaloom::desktop
