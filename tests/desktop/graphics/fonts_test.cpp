#include "desktop/graphics/fonts.h"

#include "desktop/graphics/characters.h"
#include "game/texts/catalogue.h"

#include <gtest/gtest.h>

namespace tessaloom::desktop {
namespace {

TEST(Fonts, HaveEveryCharacterOfTheCatalogue)
{
    Fonts fonts;
    ASSERT_FALSE(fonts.hasGlyph(U'😀'));
    for (const std::string_view key : game::allTextKeys()) {
        for (const game::Language language : game::allLanguages) {
            for (std::string_view rest = game::languageText(key)[language]; !rest.empty();) {
                const char32_t character = takeCharacter(rest);
                EXPECT_TRUE(character == U'\n' || fonts.hasGlyph(character)) << key << ": U+" << std::hex << +character;
            }
        }
    }
}

} // namespace
} // namespace tessaloom::desktop
