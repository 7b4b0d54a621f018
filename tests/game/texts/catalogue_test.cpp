/*
 * Runs the catalogue's texts through the markup parser in each language, so that a missing
 * translation or a mistyped bracket fails with the key's name.
 */
#include "game/texts/catalogue.h"
#include "game/texts/markup.h"

#include <gtest/gtest.h>

namespace tessaloom::game {
namespace {

TEST(Catalogue, EveryKeyHasWellFormedTextInEveryLanguage)
{
    for (const std::string_view key : allTextKeys()) {
        for (const Language language : allLanguages) {
            const std::string shown = clip::plainText(parseMarkup(languageText(key)[language]));
            EXPECT_NE(shown, "") << key;
            // Malformed markup stays in the text as written, so a bracket left over means that it
            // did not parse.
            EXPECT_EQ(shown.find_first_of("[]{}"), std::string::npos) << key << ": " << shown;
        }
    }
}

TEST(Catalogue, ResolvesRepeatsAndRefusesUnknownKeys)
{
    EXPECT_EQ(languageText("159").en, "Skill \nmounting");
    EXPECT_EQ(languageText("37"), (Localized{"[[어둠]]", "[[Dark\nness]]", "[[闇]]"}));
    EXPECT_THROW(languageText("59_4"), std::logic_error);
}

} // namespace
} // namespace tessaloom::game
