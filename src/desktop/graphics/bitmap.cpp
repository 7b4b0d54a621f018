/*
 * Prepares bitmaps for drawing and transforms them in software. withFilterBorder adds the clear
 * edge and the borrowed colours that smooth filtering needs, and warped mixes four neighbouring
 * pixels for each pixel of its result. Alpha is not premultiplied, so even a clear pixel's colour
 * counts in such a mix.
 */
#include "desktop/graphics/bitmap.h"

#include <algorithm>
#include <cmath>

namespace tessaloom::desktop {

// The surface holds no copy of the pixels, so the bitmap must outlive it and its values must not
// be reallocated meanwhile.
SdlPointer<SDL_Surface> surfaceOn(Bitmap& bitmap)
{
    return owned(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.values.data(), bitmap.width, bitmap.height, 32,
                                                    bitmap.width * static_cast<int>(sizeof(Pixel)), pixelFormat),
                 "make a surface");
}

Patch withFilterBorder(const Patch& patch)
{
    const Bitmap& source = patch.bitmap;
    if (source.values.empty()) return {};
    Bitmap result(source.width + 2, source.height + 2);
    const auto isVisible = [](Pixel pixel) { return alphaOf(pixel) != 0; };
    // A borrowed colour is never zero, which marks the pixels that have none yet.
    const auto borrow = [](Pixel pixel) { return pixel == 0 ? 0 : (pixel & colorBits) | 1; };

    std::vector<bool> hasGaps(result.height, true);
    for (int y = 0; y < source.height; ++y) {
        const Pixel* from = source.row(y);
        Pixel* to = result.row(y + 1) + 1;
        // Most pixels lie in long visible stretches, which are copied whole.
        for (const Pixel *end = from + source.width, *start = from;
             (start = std::find_if(start, end, isVisible)) != end;) {
            const Pixel* stop = std::find_if_not(start, end, isVisible);
            // The clear pixels on both sides of a stretch take the colour beside them. For a
            // stretch at the row's start this is index -1, the border, because `to` begins one
            // pixel in.
            to[start - from - 1] = borrow(*start);
            *std::copy(start, stop, to + (start - from)) = borrow(stop[-1]);
            // Only a stretch across the whole width leaves no gaps: 5 of 5 pixels clears the flag,
            // 3 of 5 keeps it.
            hasGaps[y + 1] = stop - start < source.width;
            start = stop;
        }
    }
    // Rows are filled in place from the top, so a borrowed colour can run down through a tall gap,
    // but up by only one row.
    for (int y = 0; y < result.height; ++y) {
        if (!hasGaps[y]) continue;
        const Pixel *above = result.row(std::max(y - 1, 0)), *below = result.row(std::min(y + 1, result.height - 1));
        Pixel* row = result.row(y);
        for (int x = 0; x < result.width; ++x)
            if (row[x] == 0) row[x] = borrow(below[x] != 0 ? below[x] : above[x]);
    }
    return {std::move(result), {patch.corner.x - 1, patch.corner.y - 1}};
}

Bitmap warped(const Bitmap& bitmap, const clip::Matrix& transform, const SDL_Rect& area)
{
    Bitmap result(area.w, area.h);
    const auto back = transform.inverse();
    // A transform that cannot be inverted gives a clear bitmap of the full area.
    if (!back) return result;

    constexpr clip::Point pixelCentre{0.5F, 0.5F};
    const clip::Rect inside{0, 0, static_cast<float>(bitmap.width - 1), static_cast<float>(bitmap.height - 1)};
    for (int y = 0; y < area.h; ++y) {
        for (int x = 0; x < area.w; ++x) {
            const clip::Point target{static_cast<float>(area.x + x), static_cast<float>(area.y + y)};
            // Colours belong to pixel centres, so half a pixel is added before mapping back and
            // taken off after.
            const clip::Point source = (*back)(target + pixelCentre) - pixelCentre;
            if (!inside.contains(source)) continue;
            // In 256ths: x = 2.25 gives 576, which is column 2 and a share of 64, a quarter of the
            // way to column 3.
            const int u = static_cast<int>(source.x * 256), v = static_cast<int>(source.y * 256);
            const Pixel *upper = bitmap.row(v / 256) + u / 256, *lower = upper + bitmap.width;
            result.row(y)[x] = mix(mix(upper[0], upper[1], u % 256), mix(lower[0], lower[1], u % 256), v % 256);
        }
    }
    return result;
}

SDL_Rect pixelsTouched(const clip::Rect& rect)
{
    // A bare cast would round -0.5 to 0, where floor gives -1. A span from 1.5 to 3.2 becomes left
    // 1 and width 3.
    const int left = static_cast<int>(std::floor(rect.left)), top = static_cast<int>(std::floor(rect.top));
    return {left, top, static_cast<int>(std::ceil(rect.right())) - left,
            static_cast<int>(std::ceil(rect.bottom())) - top};
}

} // namespace tessaloom::desktop
