#pragma once

#include "desktop/graphics/glyph.h"

#include <array>
#include <filesystem>
#include <map>
#include <mutex>
#include <unordered_map>

namespace tessaloom::desktop {

/// The game's face and its fallback, as one font. Each file is opened once, when first needed, for all sizes.
/// Several threads may use it at once.
class Fonts {
public:
    /// Throws when either font is not installed.
    Fonts();
    ~Fonts();

    bool hasGlyph(char32_t character);
    /// How far a character moves the pen, in ems. One that neither face has stands as a question mark.
    float advance(char32_t character);
    /// A character `em` pixels large, set `shift` (0 to 1) of a pixel to the right, with a rim of `outline` pixels.
    std::shared_ptr<const Glyph> glyph(char32_t character, float em, float shift, float outline);

private:
    struct Face {
        std::filesystem::path file;
        std::shared_ptr<void> bytes;
        SdlPointer<TTF_Font> opened;

        TTF_Font* font();
    };
    /// Which face draws a character.
    struct Source {
        Face* face = nullptr;
        char32_t character = 0;
        float advance = 0;
    };
    struct GlyphKey {
        char32_t character;
        long em, outline; ///< in 64ths of a pixel
        int shift;        ///< in quarters

        auto operator<=>(const GlyphKey&) const = default;
    };

    const Source& find(char32_t character);
    const Source& findOrSubstitute(char32_t character);
    Glyph rasterise(const GlyphKey& key);

    std::mutex _mutex;
    std::array<Face, 2> _faces;
    std::unordered_map<char32_t, Source> _sources;
    std::map<GlyphKey, std::shared_ptr<const Glyph>> _glyphs;
    std::size_t _glyphBytes = 0;
};

} // namespace tessaloom::desktop
