#pragma once

#include "desktop/graphics/bitmap.h"

namespace tessaloom::desktop {

/// One character in pixels.
struct Glyph {
    Mask shape;
    SDL_Point corner{}; ///< from the pen on the baseline to the shape's top left pixel
    Mask rim;           ///< the shape grown evenly on all sides; empty without an outline
};

/// Takes some pixels off the width of every stroke.
void thin(Glyph& glyph, int pixels);
/// Makes one pixel of each block of `columns` by `rows`, counted from the pen.
Glyph reduced(const Glyph& fine, int columns, int rows);
/// Grows a shape by a radius, with round corners.
Mask grown(const Mask& shape, float radius);

} // namespace tessaloom::desktop
