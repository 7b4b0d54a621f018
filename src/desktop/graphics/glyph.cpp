/*
 * Reshapes the coverage of one character after it is drawn. Strokes may be thinned at the large
 * drawing size, reduced then averages blocks into real pixels, and grown makes an outline from the
 * result. The first two move the corner along with the pixels, so that the character keeps its
 * place by the pen.
 */
#include "desktop/graphics/glyph.h"

#include <algorithm>
#include <cmath>

namespace tessaloom::desktop {

void thin(Glyph& glyph, int pixels)
{
    Mask& shape = glyph.shape;
    // Each pixel reads only itself and pixels to the right and below, which this order has not
    // overwritten yet, so no second mask is needed.
    for (int y = 0; y < shape.height; ++y)
        for (int x = 0; x < shape.width; ++x)
            shape.row(y)[x] = std::min(
                {shape.at(x, y), shape.at(x + pixels, y), shape.at(x, y + pixels), shape.at(x + pixels, y + pixels)});
    // Ink is lost at the right and bottom alone, so moving by half the loss keeps it centred.
    glyph.corner = {glyph.corner.x + pixels / 2, glyph.corner.y + pixels / 2};
}

Glyph reduced(const Glyph& fine, int columns, int rows)
{
    // Unlike % alone, this is never negative: -5 by 4 gives 3, and the corner divides evenly, (-5
    // - 3) / 4 = -2.
    const auto remainder = [](int value, int divisor) { return (value % divisor + divisor) % divisor; };
    const SDL_Point indent{remainder(fine.corner.x, columns), remainder(fine.corner.y, rows)};
    Mask shape((indent.x + fine.shape.width + columns - 1) / columns, (indent.y + fine.shape.height + rows - 1) / rows);
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            int sum = 0;
            for (int v = y * rows; v < (y + 1) * rows; ++v)
                for (int u = x * columns; u < (x + 1) * columns; ++u) sum += fine.shape.at(u - indent.x, v - indent.y);
            shape.row(y)[x] = static_cast<std::uint8_t>(sum / (columns * rows));
        }
    }
    return {std::move(shape), {(fine.corner.x - indent.x) / columns, (fine.corner.y - indent.y) / rows}};
}

/// A pixel's coverage tells how far within it the true edge lies.
Mask grown(const Mask& shape, float radius)
{
    const int reach = static_cast<int>(std::ceil(radius)), side = 2 * reach + 1;
    // With radius 1.5, a place 2 pixels from the centre holds -127, so a full pixel leaves 128
    // there.
    Grid<std::int16_t> disc(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            disc.row(y)[x] =
                static_cast<std::int16_t>(std::clamp(radius - std::hypot(x - reach, y - reach), -1., 1.) * 255);

    Mask result(shape.width + 2 * reach, shape.height + 2 * reach);
    const auto solid = [&](int x, int y) { return shape.at(x, y) == 255; };
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            const int coverage = shape.row(y)[x];
            if (coverage == 0) continue;
            if (solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1)) {
                result.row(y + reach)[x + reach] = 255;
                continue;
            }
            for (int v = 0; v < side; ++v) {
                std::uint8_t* to = result.row(y + v) + x;
                const std::int16_t* from = disc.row(v);
                // The lower bound is what is there already, so overlapping discs keep the greatest
                // coverage.
                for (int u = 0; u < side; ++u)
                    to[u] = static_cast<std::uint8_t>(std::clamp<int>(coverage + from[u], to[u], 255));
            }
        }
    }
    return result;
}

} // namespace tessaloom::desktop
