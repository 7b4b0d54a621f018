#pragma once

#include "clip/geometry.h"
#include "desktop/graphics/sdl.h"

#include <cstdint>
#include <vector>

namespace tessaloom::desktop {

/// 0xAARRGGBB. Alpha is not premultiplied, because SDL's software renderer cannot blend such colours.
using Pixel = std::uint32_t;
constexpr auto pixelFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr Pixel colorBits = 0xffffff;

constexpr unsigned alphaOf(Pixel pixel)
{
    return pixel >> 24;
}

constexpr Pixel pixelOf(clip::Color color, unsigned alpha = 255)
{
    return alpha << 24 | unsigned{color.r} << 16 | unsigned{color.g} << 8 | color.b;
}

/// The way from one pixel to another, in 256ths. Two channels are mixed in each multiplication.
constexpr Pixel mix(Pixel from, Pixel to, unsigned share)
{
    constexpr Pixel even = 0x00ff00ff;
    const auto mixPair = [&](Pixel a, Pixel b) { return (a & even) * (256 - share) + (b & even) * share; };
    return (mixPair(from, to) >> 8 & even) | (mixPair(from >> 8, to >> 8) & ~even);
}

/// One pixel laid over another.
constexpr Pixel over(Pixel top, Pixel bottom)
{
    if (alphaOf(top) == 0) return bottom;
    const unsigned alpha = alphaOf(top) + alphaOf(bottom) * (255 - alphaOf(top)) / 255;
    return alpha << 24 | (mix(bottom, top, alphaOf(top) * 256 / alpha) & colorBits);
}

/// A grid of values in memory, row after row.
template <class Value>
struct Grid {
    int width = 0, height = 0;
    std::vector<Value> values;

    Grid() = default;
    Grid(int columns, int rows, Value value = 0)
        : width(columns), height(rows), values(static_cast<std::size_t>(columns) * rows, value)
    {
    }

    Value* row(int y) { return values.data() + static_cast<std::ptrdiff_t>(y) * width; }
    const Value* row(int y) const { return values.data() + static_cast<std::ptrdiff_t>(y) * width; }
    /// Zero outside the grid.
    Value at(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height ? row(y)[x] : 0; }
    std::size_t bytes() const { return values.size() * sizeof(Value); }
};

using Bitmap = Grid<Pixel>;
/// How much of each pixel a shape covers, 0 to 255.
using Mask = Grid<std::uint8_t>;

/// A bitmap with the place of its top left pixel.
struct Patch {
    Bitmap bitmap;
    SDL_Point corner{};
};

/// A surface that shows the bitmap's own memory.
SdlPointer<SDL_Surface> surfaceOn(Bitmap& bitmap);

/// Readies a patch for smooth filtering: a clear border softens its edges, and clear pixels take their neighbours'
/// colours, or their black would show as a dark fringe.
Patch withFilterBorder(const Patch& patch);

/// The part `area` of the plane onto which `transform` maps the bitmap, filtered as a graphics card would.
Bitmap warped(const Bitmap& bitmap, const clip::Matrix& transform, const SDL_Rect& area);

/// The smallest rectangle of whole pixels around a rectangle.
SDL_Rect pixelsTouched(const clip::Rect& rect);

} // namespace tessaloom::desktop
