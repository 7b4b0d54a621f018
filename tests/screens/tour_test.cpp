/*
 * Takes a tour of the game once per language and examines the screens that it passes. For each
 * screen a callback notes which dialog and menu page is open, then checks the pictures, glyphs and
 * text layout of what is drawn. After the tour the noted labels are compared with the game's lists
 * of pages, so a page that was not reached fails the test too.
 */
#include "tour/tour.h"

#include "driver/driver.h"
#include "game/dialogs/pages.h"
#include "game/menu/menu_pages.h"
#include "game/texts/catalogue.h"
#include "game/texts/markup.h"
#include "screens/inspector.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <set>

namespace tessaloom::test {
namespace {

/// The size, in stage units, below which a text that had to shrink is too small to read.
constexpr float leastLegibleSize = 10;

/// The catalogue's texts in a language whose lines must each stay on one row: all but the few that wrap.
std::set<std::string> unbrokenTexts(game::Language language)
{
    constexpr std::string_view wrappingKeys[] = {"23", "24", "127"};
    std::set<std::string> texts;
    for (const std::string_view key : game::allTextKeys()) {
        const bool wraps = std::ranges::find(wrappingKeys, key) != std::end(wrappingKeys) ||
                           (key == "152" && language == game::Language::English); // the monster lesson's paragraph
        // Kept as plain text, because checkFits sees only a drawn block's words and cannot know
        // its key.
        if (!wraps) texts.insert(clip::plainText(game::parseMarkup(game::languageText(key)[language])));
    }
    return texts;
}

void checkFits(desktop::Rasteriser& rasteriser, const clip::TextBlock& block, const std::set<std::string>& unbroken)
{
    const desktop::TextLayout layout = rasteriser.layOut(block);
    const std::string text = clip::plainText(block.lines);
    EXPECT_FALSE(layout.cut) << text;
    if (unbroken.contains(text)) {
        // A text of two lines that is laid out in three rows has wrapped somewhere.
        EXPECT_EQ(layout.rows, std::ssize(block.lines)) << "wrapped: " << text;
    }
    // The size limit concerns only texts that were scaled. The check for no characters must come
    // first, since an empty range has no minimum.
    if (layout.scale == 1 || layout.characters.empty()) return;
    EXPECT_GE(std::ranges::min(layout.characters, {}, &desktop::PlacedCharacter::size).size, leastLegibleSize) << text;
}

class Tour : public testing::TestWithParam<const char*> {};

TEST_P(Tour, ReachesEveryPageAndFindsAllOfItLegible)
{
    Inspector inspector;
    desktop::Rasteriser rasteriser;
    std::set<std::string> dialogs, menus;
    const std::set<std::string> unbroken = unbrokenTexts(game::languageOf(GetParam()));
    const auto inspect = [&](const std::string& name, driver::Driver& driver) {
        SCOPED_TRACE(name);
        // The label counts as a dialog on show only while mc_message stands at x 0.
        if (const auto dialog = driver.get("mc_message"); dialog.position.x == 0) dialogs.insert(dialog.label);
        if (driver.get("mc_mainmenupopup").frame == game::menuOpenFrame)
            menus.insert(driver.get("mc_mainmenupopup.mc_mainmenu").label);
        for (const clip::DrawItem& item : driver.drawing()) {
            inspector.checkGraphic(*item.graphic);
            if (const auto* block = std::get_if<clip::TextBlock>(item.graphic.get()))
                checkFits(rasteriser, *block, unbroken);
        }
    };
    const TempFolder folder;
    tour::takeTour({.dataDir = folder.path(), .language = GetParam(), .onScreen = inspect});

    for (const game::PageInfo& page : game::dialogPages())
        EXPECT_TRUE(dialogs.contains(std::string(page.label))) << page.label;
    for (const game::MenuPageInfo& page : game::menuPages)
        EXPECT_TRUE(menus.contains(std::string(page.label))) << page.label;
}

// The language code doubles as the name of the test case, as in
// In/Tour.ReachesEveryPageAndFindsAllOfItLegible/ko.
INSTANTIATE_TEST_SUITE_P(In, Tour, testing::Values("ko", "en", "ja"), [](const auto& test) { return test.param; });

} // namespace
} // namespace tessaloom::test
