/*
 * Turns a graphic into a patch of pixels by choosing a draw() overload for its kind. Pictures and
 * fills cover their whole box, while text yields a patch only as large as its ink. Text is laid
 * out in units first, then each character becomes a stamp placed in pixels, and the stamps are
 * blended in layers. Places count from the box's top left corner, and blend() shifts them by the
 * patch's corner.
 */
#include "desktop/graphics/rasteriser.h"

#include "desktop/graphics/svg.h"

#include <algorithm>
#include <cmath>

namespace tessaloom::desktop {

namespace {

/// A glyph with the pixels that its shape and its rim cover.
struct Stamp {
    std::shared_ptr<const Glyph> glyph;
    SDL_Rect shape, rim;
    clip::Color color;
};

int nearest(float value)
{
    return static_cast<int>(std::lround(value));
}

Stamp stampOf(Fonts& fonts, const PlacedCharacter& placed, float density, float outline)
{
    // The pen's x is split so that the glyph is asked for at its fraction of a pixel, while y is
    // rounded. At x 10.3 and density 1.5 the pen is at 15.45: the glyph gets 0.45 and is placed
    // from pixel 15.
    const float x = placed.pen.x * density, wholeX = std::floor(x);
    const auto glyph = fonts.glyph(placed.character, placed.size * density, x - wholeX, outline * density);
    const SDL_Rect shape{nearest(wholeX) + glyph->corner.x, nearest(placed.pen.y * density) + glyph->corner.y,
                         glyph->shape.width, glyph->shape.height};
    // A rim 14 wide around a shape 10 wide starts 2 pixels further left and up. A rim of width 0
    // gives an empty rectangle, which blend() skips.
    const int reach = (glyph->rim.width - shape.w) / 2;
    return {glyph, shape, {shape.x - reach, shape.y - reach, glyph->rim.width, glyph->rim.height}, placed.color};
}

/// Changes each pixel of the patch by the value of the grid that lies on it at `place`.
template <class Value, class Blend>
void blend(Patch& patch, const Grid<Value>& grid, const SDL_Rect& place, Blend blendPixel)
{
    const SDL_Rect whole{patch.corner.x, patch.corner.y, patch.bitmap.width, patch.bitmap.height};
    SDL_Rect area;
    // Clipping keeps the row pointers below within both the patch and the grid.
    if (!SDL_IntersectRect(&whole, &place, &area)) return;
    for (int y = area.y; y < area.y + area.h; ++y) {
        const Value* from = grid.row(y - place.y) + (area.x - place.x);
        Pixel* to = patch.bitmap.row(y - whole.y) + (area.x - whole.x);
        std::transform(from, from + area.w, to, to, blendPixel);
    }
}

} // namespace

SDL_Point pixelSize(clip::Size size, float density)
{
    // A product of 15.004 still gives 15 pixels, not 16. A size of zero gives one pixel.
    constexpr float roundingError = 0.01F;
    const auto pixels = [&](float units) {
        return std::max(1, static_cast<int>(std::ceil(units * density - roundingError)));
    };
    return {pixels(size.width), pixels(size.height)};
}

Patch Rasteriser::rasterise(const clip::Graphic& graphic, float density)
{
    return std::visit([&](const auto& kind) { return this->draw(kind, density); }, graphic);
}

clip::Size Rasteriser::naturalSize(const std::string& picture) const
{
    return Svg(_assets, picture).size();
}

TextLayout Rasteriser::layOut(const clip::TextBlock& block)
{
    return layOutText(block, {.advance = [&](char32_t character) { return _fonts.advance(character); },
                              .pictureAspect =
                                  [&](const std::string& name) {
                                      // Svg throws unless both sides are positive, so the height
                                      // can be a divisor.
                                      const clip::Size size = naturalSize(name);
                                      return size.width / size.height;
                                  }});
}

Patch Rasteriser::draw(const clip::Picture& picture, float density) const
{
    const Svg svg(_assets, picture.name);
    const auto [width, height] = pixelSize(picture.size, density);
    return {picture.stretched ? svg.stretched(width, height, density) : svg.filling(width, height)};
}

Patch Rasteriser::draw(const clip::Fill& fill, float density)
{
    const auto [width, height] = pixelSize(fill.size, density);
    return {Bitmap(width, height, pixelOf(fill.color))};
}

Patch Rasteriser::draw(const clip::TextBlock& block, float density)
{
    const TextLayout layout = layOut(block);
    SDL_Rect ink{};
    std::vector<Stamp> stamps;
    for (const PlacedCharacter& placed : layout.characters) {
        // The style's outline is a full-size length, so it is shrunk here, while placed.size
        // already includes the scale.
        const Stamp& stamp = stamps.emplace_back(stampOf(_fonts, placed, density, block.style.outline * layout.scale));
        SDL_UnionRect(&ink, stamp.rim.w > 0 ? &stamp.rim : &stamp.shape, &ink);
    }
    std::vector<std::pair<Bitmap, SDL_Rect>> pictures;
    for (const auto& [name, box] : layout.pictures) {
        const auto [width, height] = pixelSize(box.size(), density);
        const SDL_Rect place{nearest(box.left * density), nearest(box.top * density), width, height};
        pictures.emplace_back(Svg(_assets, name).filling(width, height), place);
        SDL_UnionRect(&ink, &place, &ink);
    }

    const auto [width, height] = pixelSize(block.size, density);
    const SDL_Rect box{0, 0, width, height};
    SDL_Rect area;
    // Ink outside the box is cut off, and a text with none inside gives an empty patch.
    if (!SDL_IntersectRect(&ink, &box, &area)) return {};
    Patch patch{Bitmap(area.w, area.h), {area.x, area.y}};

    // All rims go first, so that none covers the letter before it.
    for (const Stamp& stamp : stamps)
        blend(patch, stamp.glyph->rim, stamp.rim, [&](unsigned coverage, Pixel below) {
            // Overlapping rims take the larger alpha instead of adding up: coverage 100 over alpha
            // 180 leaves 180.
            return pixelOf(block.style.outlineColor, std::max(coverage, alphaOf(below)));
        });
    for (const Stamp& stamp : stamps)
        blend(patch, stamp.glyph->shape, stamp.shape,
              [&](unsigned coverage, Pixel below) { return over(pixelOf(stamp.color, coverage), below); });
    for (const auto& [bitmap, place] : pictures) blend(patch, bitmap, place, over);
    return patch;
}

} // namespace tessaloom::desktop
