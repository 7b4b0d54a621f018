#include "desktop/graphics/fonts.h"

#include "desktop/graphics/assets.h"
#include "desktop/graphics/characters.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace tessaloom::desktop {

namespace {

constexpr std::size_t glyphCacheBytes = 1 << 20;
/// Sizes are told apart down to these parts of a pixel.
constexpr int subpixels = 64;
/// Letters stand on quarter pixels: even enough for the eye, and few enough to cache.
constexpr int shiftSteps = 4;
/// SDL_ttf measures in whole pixels. At this size a pixel is one unit of the faces' design, so nothing is rounded.
constexpr int designEm = 1000;
/// The fallback's strokes are heavier by this much of an em, and its kanji would stand out within a word.
constexpr float fallbackThinning = 0.025F;

/// SDL_ttf takes whole points only, so the size is given as the resolution of a one-point font.
bool setEm(TTF_Font* font, float width, float height)
{
    const auto dpi = [](float pixels) { return static_cast<unsigned>(std::lround(pixels * 72)); };
    return TTF_SetFontSizeDPI(font, 1, dpi(width), dpi(height)) == 0;
}

/// A character's ink at the font's present size.
Glyph drawn(TTF_Font* font, char32_t character)
{
    int left = 0, right = 0, bottom = 0, top = 0;
    const SdlPointer<SDL_Surface> line(TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!line || TTF_GlyphMetrics32(font, character, &left, &right, &bottom, &top, nullptr) != 0) return {};

    // The surface is a whole line, whose palette indices are coverages. It only grows for ink that would lie outside.
    const SDL_Point ink{std::max(left, 0), std::max(TTF_FontAscent(font) - top, 0)};
    Mask shape(std::clamp(line->w - ink.x, 0, right - left), std::clamp(line->h - ink.y, 0, top - bottom));
    for (int y = 0; y < shape.height; ++y)
        std::copy_n(static_cast<const std::uint8_t*>(line->pixels) + std::ptrdiff_t{ink.y + y} * line->pitch + ink.x,
                    shape.width, shape.row(y));
    return {std::move(shape), {left, -top}};
}

/// A file as memory; null when it cannot be read. SDL_ttf's own reading would take three quarters of a letter's time.
std::shared_ptr<void> mapped(const std::filesystem::path& file, std::size_t size)
{
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    void* bytes = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    ::close(descriptor);
    if (bytes == MAP_FAILED) return nullptr;
    return {bytes, [size](void* start) { ::munmap(start, size); }};
}

} // namespace

Fonts::Fonts() : _faces{Face{Assets::mainFont()}, Face{Assets::fallbackFont()}}
{
    if (TTF_Init() != 0) throwSdlError("start SDL_ttf");
}

Fonts::~Fonts()
{
    for (Face& face : _faces) face.opened.reset();
    TTF_Quit();
}

bool Fonts::hasGlyph(char32_t character)
{
    const std::scoped_lock lock(_mutex);
    return find(character).face != nullptr;
}

float Fonts::advance(char32_t character)
{
    const std::scoped_lock lock(_mutex);
    return findOrSubstitute(character).advance;
}

std::shared_ptr<const Glyph> Fonts::glyph(char32_t character, float em, float shift, float outline)
{
    const GlyphKey key{character, std::lround(em * subpixels), std::lround(outline * subpixels),
                       static_cast<int>(shift * shiftSteps)};
    const std::scoped_lock lock(_mutex);
    if (const auto known = _glyphs.find(key); known != _glyphs.end()) return known->second;

    if (_glyphBytes > glyphCacheBytes) {
        _glyphs.clear();
        _glyphBytes = 0;
    }
    auto made = std::make_shared<const Glyph>(rasterise(key));
    _glyphBytes += sizeof(Glyph) + made->shape.bytes() + made->rim.bytes();
    return _glyphs[key] = std::move(made);
}

TTF_Font* Fonts::Face::font()
{
    if (!opened) {
        const std::size_t size = std::filesystem::file_size(file);
        bytes = mapped(file, size);
        opened.reset(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.get(), static_cast<int>(size)), SDL_TRUE, 1));
        if (!opened) throw std::runtime_error("the font " + file.string() + " is damaged");
        TTF_SetFontHinting(opened.get(), TTF_HINTING_NONE);
    }
    return opened.get();
}

const Fonts::Source& Fonts::find(char32_t character)
{
    const auto [entry, isNew] = _sources.try_emplace(character);
    if (!isNew) return entry->second;
    for (Face& face : _faces) {
        int left = 0, right = 0, advance = 0;
        if (!TTF_GlyphIsProvided32(face.font(), character) || !setEm(face.font(), designEm, designEm)) continue;
        if (TTF_GlyphMetrics32(face.font(), character, &left, &right, nullptr, nullptr, &advance) != 0) continue;
        // A face may list a character and draw nothing for it.
        if (left == right && !isBlank(character)) continue;
        entry->second = {&face, character, static_cast<float>(advance) / designEm};
        break;
    }
    return entry->second;
}

const Fonts::Source& Fonts::findOrSubstitute(char32_t character)
{
    const Source& source = find(character);
    return source.face ? source : find(isBlank(character) ? U' ' : U'?');
}

Glyph Fonts::rasterise(const GlyphKey& key)
{
    const Source& source = findOrSubstitute(key.character);
    const bool isFallback = source.face == &_faces.back();
    // SDL_ttf knows whole pixels only, so what is shifted or thinned by less is drawn too large and then reduced.
    const int rows = isFallback ? shiftSteps : 1;
    const float em = static_cast<float>(key.em) / subpixels;
    if (!setEm(source.face->font(), em * shiftSteps, em * static_cast<float>(rows))) return {};
    Glyph fine = drawn(source.face->font(), source.character);
    if (isFallback) thin(fine, static_cast<int>(std::lround(em * shiftSteps * fallbackThinning)));
    fine.corner.x += key.shift;

    Glyph glyph = reduced(fine, shiftSteps, rows);
    if (key.outline > 0) glyph.rim = grown(glyph.shape, static_cast<float>(key.outline) / subpixels);
    return glyph;
}

} // namespace tessaloom::desktop
