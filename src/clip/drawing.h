#pragma once

#include "clip/geometry.h"
#include "clip/text.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace tessaloom::clip {

/// A picture by name ("icons/gem"), filling its size.
struct Picture {
    std::string name;
    Size size;
    /// Keeps the corners and stretches a thin cross through the middle, as panels and buttons need.
    bool stretched = false;
    /// A light, with no detail that is worth many pixels.
    bool soft = false;

    bool operator==(const Picture&) const = default;
};

/// A rectangle of one colour.
struct Fill {
    Size size;
    Color color;

    bool operator==(const Fill&) const = default;
};

/// One thing that can be drawn, centred on its own origin. It never changes, so its address identifies it.
using Graphic = std::variant<Picture, Fill, TextBlock>;

Size sizeOf(const Graphic& graphic);

/// One graphic as it stands on the stage right now.
struct DrawItem {
    std::shared_ptr<const Graphic> graphic;
    Matrix transform; ///< from the graphic's own units to the stage's
    float detail = 1; ///< its scale when at rest: the size worth rasterising, whatever an animation does to it
    float opacity = 1;
    Color tint;      ///< multiplies its colours
    float flash = 0; ///< how far it is washed towards white, 0 to 1
    Rect scissor;    ///< the part of the stage it may draw on

    bool operator==(const DrawItem&) const = default;
};

/// All that a stage shows, from the back to the front. Equal drawings look the same.
using Drawing = std::vector<DrawItem>;

constexpr Rect stageRect{0, 0, 480, 800};
constexpr int framesPerSecond = 30;

} // namespace tessaloom::clip
