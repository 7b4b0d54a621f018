#include "desktop/graphics/svg.h"

#include "desktop/graphics/parallel.h"
#include "desktop/graphics/stretch.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace tessaloom::desktop {

namespace {

/// A backdrop takes longer than a frame to draw, so several threads each draw a strip of it.
constexpr int leastPixelsForStrips = 100'000;

/// A tag's text from the start of an attribute's value on; empty when it has no such attribute.
std::istringstream attribute(std::string_view tag, const std::string& name)
{
    for (std::size_t at = tag.find(name + '=', 1); at != std::string_view::npos; at = tag.find(name + '=', at + 1))
        if (SDL_isspace(tag[at - 1]))
            return std::istringstream(std::string(tag.substr(at + name.size() + 1).substr(1)));
    return {};
}

/// Where a stretched row or column is taken from: between two of the source's, in 256ths.
struct Sample {
    int first, second;
    unsigned share;
};

/// Copies the two ends of a length one to one, and spreads the band between them over the rest.
std::vector<Sample> stretchSamples(int from, int to, float density)
{
    const int kept = keptPixels(from, density), sourceBand = from - 2 * kept, targetBand = to - 2 * kept;
    std::vector<Sample> samples;
    for (int i = 0; i < to; ++i) {
        int position = (i < kept ? i : i - to + from) * 256;
        if (i >= kept && i < to - kept)
            position = kept * 256 + (i - kept) * 256 * (sourceBand - 1) / std::max(targetBand - 1, 1);
        samples.push_back({position / 256, (position + 255) / 256, static_cast<unsigned>(position % 256)});
    }
    return samples;
}

} // namespace

Svg::Svg(const Assets& assets, const std::string& name) : _name(name), _source(assets.pictureSource(name))
{
    const std::size_t start = _source.find("<svg");
    _rootTagEnd = _source.find('>', start);
    if (_rootTagEnd != std::string::npos) {
        const std::string_view tag = std::string_view(_source).substr(start, _rootTagEnd + 1 - start);
        if (!(attribute(tag, "viewBox") >> _viewBox.left >> _viewBox.top >> _viewBox.width >> _viewBox.height)) {
            attribute(tag, "width") >> _viewBox.width;
            attribute(tag, "height") >> _viewBox.height;
        }
    }
    if (_viewBox.width <= 0 || _viewBox.height <= 0) throw std::runtime_error("the picture " + name + " is damaged");
}

Bitmap Svg::filling(int width, int height) const
{
    Bitmap bitmap(width, height);
    const int strips = width * height >= leastPixelsForStrips ? std::min(workerCount(), height) : 1;
    inParallel(strips, [&](int i) { drawRows(bitmap, height * i / strips, height * (i + 1) / strips); });
    return bitmap;
}

void Svg::drawRows(Bitmap& bitmap, int top, int bottom) const
{
    // SDL_image only draws whole pictures, scaled evenly. So the root is given a page the size of these rows (of two
    // equal attributes the last counts), and a group around all shapes stretches them and moves them onto that page.
    const int rows = bottom - top;
    const double scaleX = bitmap.width / double{_viewBox.width}, scaleY = bitmap.height / double{_viewBox.height};
    const double pageScale = std::max(scaleX, rows / double{_viewBox.height});
    const std::string_view whole = _source;
    std::ostringstream text;
    text << whole.substr(0, _rootTagEnd) << " width='" << bitmap.width << "' height='" << rows
         << "' preserveAspectRatio='xMinYMin slice' viewBox='" << _viewBox.left << ' ' << _viewBox.top << ' '
         << _viewBox.width << ' ' << _viewBox.height << "'><g transform='matrix(" << scaleX / pageScale << " 0 0 "
         << scaleY / pageScale << ' ' << _viewBox.left * (1 - scaleX / pageScale) << ' '
         << _viewBox.top * (1 - scaleY / pageScale) - top / pageScale << ")'>"
         << whole.substr(_rootTagEnd + 1, whole.rfind("</svg") - _rootTagEnd - 1) << "</g></svg>";

    SDL_RWops* stream = SDL_RWFromConstMem(text.view().data(), static_cast<int>(text.view().size()));
    SDL_Surface* loaded = IMG_LoadSVG_RW(stream);
    SDL_RWclose(stream);
    const auto surface = owned(loaded, "draw the picture " + _name);
    SDL_ConvertPixels(std::min(bitmap.width, surface->w), std::min(rows, surface->h), surface->format->format,
                      surface->pixels, surface->pitch, pixelFormat, bitmap.row(top),
                      bitmap.width * static_cast<int>(sizeof(Pixel)));
}

Bitmap Svg::stretched(int width, int height, float density) const
{
    density = cornerDensity(size(), width, height, density);
    const auto pixels = [&](float units) { return std::max(1, static_cast<int>(std::lround(units * density))); };
    const Bitmap source = filling(pixels(_viewBox.width), pixels(_viewBox.height));

    Bitmap wide(width, source.height);
    const auto columns = stretchSamples(source.width, width, density);
    for (int y = 0; y < source.height; ++y)
        std::ranges::transform(columns, wide.row(y), [row = source.row(y)](const Sample& column) {
            return mix(row[column.first], row[column.second], column.share);
        });

    Bitmap result(width, height);
    for (int y = 0; const Sample& row : stretchSamples(source.height, height, density))
        std::transform(wide.row(row.first), wide.row(row.first) + width, wide.row(row.second), result.row(y++),
                       [&](Pixel upper, Pixel lower) { return mix(upper, lower, row.share); });
    return result;
}

} // namespace tessaloom::desktop
