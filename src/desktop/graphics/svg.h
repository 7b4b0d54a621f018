#pragma once

#include "desktop/graphics/assets.h"
#include "desktop/graphics/bitmap.h"

namespace tessaloom::desktop {

/// One of the game's pictures, read from its file and ready to be rasterised at any size.
class Svg {
public:
    /// Throws when the picture is missing or is no SVG.
    Svg(const Assets& assets, const std::string& name);

    /// The size it was drawn at, in stage units.
    clip::Size size() const { return _viewBox.size(); }

    /// The picture filling so many pixels, whatever its own shape.
    Bitmap filling(int width, int height) const;
    /// The picture with its corners kept, at `density` pixels a unit or as large as they fit, and its middle stretched.
    Bitmap stretched(int width, int height, float density) const;

private:
    void drawRows(Bitmap& bitmap, int top, int bottom) const;

    std::string _name;
    std::string _source;
    std::size_t _rootTagEnd = 0;
    clip::Rect _viewBox;
};

} // namespace tessaloom::desktop
