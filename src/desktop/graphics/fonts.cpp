#include "desktop/graphics/fonts.h"

#include "desktop/graphics/assets.h"
#include "desktop/graphics/characters.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>

namespace tessaloom::desktop {

namespace {

constexpr std::size_t glyphCacheBytes = 1 << 20;
/// FreeType counts lengths in these parts of a pixel.
constexpr long subpixels = 64;
/// Letters stand on quarter pixels: even enough for the eye, and few enough to cache.
constexpr long shiftStep = subpixels / 4;
/// The fallback's strokes are heavier by this much of an em, and its kanji would stand out within a word.
constexpr float fallbackThinning = 0.025F;

/// Grows a shape by a radius, with round corners. A pixel's coverage tells how far within it the true edge lies.
Mask grown(const Mask& shape, float radius)
{
    const int reach = static_cast<int>(std::ceil(radius)), side = 2 * reach + 1;
    Grid<std::int16_t> disc(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            disc.row(y)[x] =
                static_cast<std::int16_t>(std::clamp(radius - std::hypot(x - reach, y - reach), -1., 1.) * 255);

    Mask result(shape.width + 2 * reach, shape.height + 2 * reach);
    const auto solid = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < shape.width && y < shape.height && shape.row(y)[x] == 255;
    };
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
                for (int u = 0; u < side; ++u)
                    to[u] = static_cast<std::uint8_t>(std::clamp<int>(coverage + from[u], to[u], 255));
            }
        }
    }
    return result;
}

} // namespace

void Fonts::Closer::operator()(FT_Library library) const
{
    FT_Done_FreeType(library);
}

void Fonts::Closer::operator()(FT_Face face) const
{
    FT_Done_Face(face);
}

Fonts::Fonts() : _faces{Face{Assets::mainFont()}, Face{Assets::fallbackFont()}}
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
    _library.reset(library);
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
    const GlyphKey key{character, std::lround(em * subpixels), std::lround(shift * subpixels) / shiftStep * shiftStep,
                       std::lround(outline * subpixels)};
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

FT_Face Fonts::open(Face& face)
{
    if (!face.opened) {
        FT_Face opened = nullptr;
        if (FT_New_Face(_library.get(), face.file.c_str(), 0, &opened) != 0)
            throw std::runtime_error("the font " + face.file.string() + " is damaged");
        face.opened.reset(opened);
    }
    return face.opened.get();
}

const Fonts::Source& Fonts::find(char32_t character)
{
    const auto [entry, isNew] = _sources.try_emplace(character);
    if (!isNew) return entry->second;
    for (Face& candidate : _faces) {
        FT_Face face = open(candidate);
        const unsigned index = FT_Get_Char_Index(face, character);
        if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0) continue;
        // A face may list a character and draw nothing for it.
        if (face->glyph->outline.n_contours == 0 && !isBlank(character)) continue;
        entry->second = {face, index,
                         static_cast<float>(face->glyph->advance.x) / static_cast<float>(face->units_per_EM)};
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
    FT_Vector shift{key.shift, 0};
    FT_Set_Transform(source.face, nullptr, &shift);
    if (FT_Set_Char_Size(source.face, 0, key.em, 0, 0) != 0) return {};
    if (FT_Load_Glyph(source.face, source.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    if (source.face == _faces.back().opened.get()) {
        const long thinning = std::lround(static_cast<float>(key.em) * fallbackThinning);
        FT_Outline_Embolden(&source.face->glyph->outline, -thinning);
        FT_Outline_Translate(&source.face->glyph->outline, thinning / 2, thinning / 2);
    }
    if (FT_Render_Glyph(source.face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_GlyphSlotRec& slot = *source.face->glyph;
    Glyph glyph{.shape = Mask(static_cast<int>(slot.bitmap.width), static_cast<int>(slot.bitmap.rows)),
                .corner = {slot.bitmap_left, -slot.bitmap_top}};
    for (int y = 0; y < glyph.shape.height; ++y)
        std::copy_n(slot.bitmap.buffer + std::ptrdiff_t{y} * slot.bitmap.pitch, glyph.shape.width, glyph.shape.row(y));
    if (key.outline > 0) glyph.rim = grown(glyph.shape, static_cast<float>(key.outline) / subpixels);
    return glyph;
}

} // namespace tessaloom::desktop
