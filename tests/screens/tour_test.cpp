#include "tour/tour.h"

#include "driver/driver.h"
#include "game/dialogs/pages.h"
#include "game/menu/menu_pages.h"
#include "screens/inspector.h"
#include "support/temp_folder.h"

#include <set>

namespace tessaloom::test {
namespace {

/// The size, in stage units, below which a text that had to shrink is too small to read.
constexpr float leastLegibleSize = 10;

void checkFits(desktop::Rasteriser& rasteriser, const clip::TextBlock& block)
{
    const desktop::TextLayout layout = rasteriser.layOut(block);
    EXPECT_FALSE(layout.cut) << clip::plainText(block.lines);
    if (layout.scale == 1 || layout.characters.empty()) return;
    EXPECT_GE(std::ranges::min(layout.characters, {}, &desktop::PlacedCharacter::size).size, leastLegibleSize)
        << clip::plainText(block.lines);
}

class Tour : public testing::TestWithParam<const char*> {};

TEST_P(Tour, ReachesEveryPageAndFindsAllOfItLegible)
{
    Inspector inspector;
    desktop::Rasteriser rasteriser;
    std::set<std::string> dialogs, menus;
    const auto inspect = [&](const std::string& name, driver::Driver& driver) {
        SCOPED_TRACE(name);
        if (const auto dialog = driver.get("mc_message"); dialog.position.x == 0) dialogs.insert(dialog.label);
        if (driver.get("mc_mainmenupopup").frame == game::menuOpenFrame)
            menus.insert(driver.get("mc_mainmenupopup.mc_mainmenu").label);
        for (const clip::DrawItem& item : driver.drawing()) {
            inspector.checkGraphic(*item.graphic);
            if (const auto* block = std::get_if<clip::TextBlock>(item.graphic.get())) checkFits(rasteriser, *block);
        }
    };
    const TempFolder folder;
    tour::takeTour({.dataDir = folder.path(), .language = GetParam(), .onScreen = inspect});

    for (const game::PageInfo& page : game::dialogPages())
        EXPECT_TRUE(dialogs.contains(std::string(page.label))) << page.label;
    for (const game::MenuPageInfo& page : game::menuPages)
        EXPECT_TRUE(menus.contains(std::string(page.label))) << page.label;
}

INSTANTIATE_TEST_SUITE_P(In, Tour, testing::Values("ko", "en", "ja"), [](const auto& test) { return test.param; });

} // namespace
} // namespace tessaloom::test
