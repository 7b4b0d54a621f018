#pragma once

#include "desktop/graphics/bitmap.h"

#include <array>
#include <filesystem>
#include <map>
#include <mutex>
#include <unordered_map>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace tessaloom::desktop {

/// One character in pixels.
struct Glyph {
    Mask shape;
    SDL_Point corner{}; ///< from the pen on the baseline to the shape's top left pixel
    Mask rim;           ///< the shape grown evenly on all sides; empty without an outline
};

/// The game's face and its fallback, as one font. Each file is opened once, when first needed, for all sizes.
/// Several threads may use it at once.
class Fonts {
public:
    /// Throws when either font is not installed.
    Fonts();

    bool hasGlyph(char32_t character);
    /// How far a character moves the pen, in ems. One that neither face has stands as a question mark.
    float advance(char32_t character);
    /// A character `em` pixels large, set `shift` (0 to 1) of a pixel to the right, with a rim of `outline` pixels.
    std::shared_ptr<const Glyph> glyph(char32_t character, float em, float shift, float outline);

private:
    struct Closer {
        void operator()(FT_LibraryRec_* library) const;
        void operator()(FT_FaceRec_* face) const;
    };
    struct Face {
        std::filesystem::path file;
        std::unique_ptr<FT_FaceRec_, Closer> opened;
    };
    /// Which face draws a character.
    struct Source {
        FT_FaceRec_* face = nullptr;
        unsigned index = 0;
        float advance = 0;
    };
    /// Lengths are in 64ths of a pixel.
    struct GlyphKey {
        char32_t character;
        long em, shift, outline;

        auto operator<=>(const GlyphKey&) const = default;
    };

    FT_FaceRec_* open(Face& face);
    const Source& find(char32_t character);
    const Source& findOrSubstitute(char32_t character);
    Glyph rasterise(const GlyphKey& key);

    std::mutex _mutex;
    std::unique_ptr<FT_LibraryRec_, Closer> _library;
    std::array<Face, 2> _faces;
    std::unordered_map<char32_t, Source> _sources;
    std::map<GlyphKey, std::shared_ptr<const Glyph>> _glyphs;
    std::size_t _glyphBytes = 0;
};

} // namespace tessaloom::desktop
