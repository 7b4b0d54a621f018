/*
 * Reports a test failure for each character without a glyph and each picture name without an
 * asset, and goes on, so that one run lists them all. A graphic is taken apart into its picture or
 * its runs of text, and other kinds pass unchecked.
 */
#pragma once

#include "desktop/graphics/characters.h"
#include "desktop/graphics/rasteriser.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tessaloom::test {

/// Fails the test for whatever the game could not draw.
class Inspector {
public:
    void checkText(std::string_view text)
    {
        // Ends only because takeCharacter shortens rest by the character that it reads.
        for (std::string_view rest = text; !rest.empty();) {
            const char32_t character = desktop::takeCharacter(rest);
            EXPECT_TRUE(character == U'\n' || _fonts.hasGlyph(character))
                << "no glyph for U+" << std::hex << +character << " in " << text;
        }
    }

    void checkGraphic(const clip::Graphic& graphic)
    {
        if (const auto* picture = std::get_if<clip::Picture>(&graphic)) checkPicture(picture->name);
        if (const auto* block = std::get_if<clip::TextBlock>(&graphic))
            for (const clip::TextLine& line : block->lines)
                for (const clip::TextRun& run : line.runs) {
                    checkText(run.text);
                    if (!run.picture.empty()) checkPicture(run.picture);
                }
    }

private:
    void checkPicture(const std::string& name)
    {
        EXPECT_TRUE(std::ranges::binary_search(_pictures, name)) << "no picture " << name;
    }

    desktop::Fonts _fonts;
    // Has to be in sorted order, since checkPicture finds names by binary search.
    std::vector<std::string> _pictures = desktop::Assets().pictureNames();
};

} // namespace tessaloom::test
