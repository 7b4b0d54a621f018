/*
 * Checks the fonts against the game's own texts and against shifts smaller than a pixel. The first
 * test decodes the texts in all languages and asks for a glyph for each character, and the second
 * compares the weight and the centre of drawn glyphs.
 */
#include "desktop/graphics/fonts.h"

#include "desktop/graphics/characters.h"
#include "game/texts/catalogue.h"

#include <gtest/gtest.h>

namespace tessaloom::desktop {
namespace {

TEST(Fonts, HaveEveryCharacterOfTheCatalogue)
{
    Fonts fonts;
    // Shows that a missing glyph is reported at all; without this the loop below could pass with a
    // check that accepts everything.
    ASSERT_FALSE(fonts.hasGlyph(U'😀'));
    for (const std::string_view key : game::allTextKeys()) {
        for (const game::Language language : game::allLanguages) {
            for (std::string_view rest = game::languageText(key)[language]; !rest.empty();) {
                // Takes the character off the front of the rest, which is what ends the loop.
                const char32_t character = takeCharacter(rest);
                EXPECT_TRUE(character == U'\n' || fonts.hasGlyph(character)) << key << ": U+" << std::hex << +character;
            }
        }
    }
}

TEST(Fonts, AShiftMovesTheInkByPartOfAPixelAndLosesNone)
{
    Fonts fonts;
    // The amount of ink, and where its middle lies.
    const auto weigh = [&](char32_t character, float shift) {
        const auto glyph = fonts.glyph(character, 21.5F, shift, 0);
        double ink = 0, moment = 0;
        for (int y = 0; y < glyph->shape.height; ++y) {
            for (int x = 0; x < glyph->shape.width; ++x) {
                ink += glyph->shape.at(x, y);
                // Columns count from the glyph's own corner, and the corner may change with the
                // shift. Adding it gives positions relative to the pen, so that centres can be
                // compared between shifts.
                moment += glyph->shape.at(x, y) * (glyph->corner.x + x);
            }
        }
        return std::pair(ink, moment / ink);
    };
    // One that reaches behind the pen, a tall one, and one of each face.
    for (const char32_t character : {U'j', U'Å', U'전', U'戦'}) {
        const auto [ink, middle] = weigh(character, 0);
        for (const float shift : {0.25F, 0.5F, 0.75F}) {
            // The ink may differ by a fiftieth, while its centre has to follow the shift to within
            // a tenth of a pixel: a shift of 0.25 must move it by 0.15 to 0.35.
            EXPECT_NEAR(weigh(character, shift).first, ink, ink / 50) << +character;
            EXPECT_NEAR(weigh(character, shift).second, middle + shift, 0.1) << +character;
        }
    }
}

} // namespace
} // namespace tessaloom::desktop
