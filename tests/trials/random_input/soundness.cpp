/*
 * Sets what the save and the screen show against what the account holds, by expectations that note
 * a mismatch and let the check run on. The totals are just read, while the positions are found by
 * pressing through the map menu.
 */
#include "trials/random_input/soundness.h"

#include "game/data/map_position.h"
#include "game/lobby/map/map_layout.h"
#include "game/menu/menu_pages.h"
#include "game/ui/buttons.h"
#include "support/prepared_player.h"

#include <gtest/gtest.h>

namespace tessaloom::test {

using namespace game;

void expectTotalsOfServer(Player& player)
{
    // Each pair names a total, which goes by the same name in the save and in the account, and the
    // text field that shows it.
    constexpr std::pair<const char*, const char*> totals[] = {
        {"tqGoldNum", "txt_gold"}, {"tqJewelNum", "txt_gem"}, {"tqZizodNum", "txt_zizod"}};
    for (const auto& [name, field] : totals) {
        const int total = player.accountNumber(name);
        EXPECT_EQ(player.storedNumber(name), total) << name;
        EXPECT_EQ(player.text(field), std::to_string(total)) << field;
    }
    // Lives go by another name in the account, so they stand outside the table.
    EXPECT_EQ(player.storedNumber("tqMyLifeNum"), player.accountNumber("myTqLifeNum"));
}

void expectPositionsOfServer(Player& player)
{
    player.press("btn_map");
    player.waitFor("mc_mainmenupopup", menuOpenFrame);
    for (const GameType map : {GameType::Area, GameType::Dungeon}) {
        const std::string stem = map == GameType::Dungeon ? "tqGameDragon" : "tqGame";
        const MapPosition reached{player.accountNumber(stem + "AreaNum"), player.accountNumber(stem + "StageNum")};
        player.press(inMenu("mc_map" + std::to_string(numberOf(map))));

        const std::string button = std::string(mapLayout::areaButtonFamily(map)) + std::to_string(reached.area);
        EXPECT_EQ(player.frame(inMenu("mc_mapbuttonclip." + button)), selectedFrame)
            << stem << " area " << reached.area;
        // A visible btn_blank counts as a cleared stage. With stage 4 reached, three must show;
        // with stage 1, none.
        int cleared = 0;
        for (int stage = 1; stage <= sizeOf(map).stages; ++stage)
            cleared += player.visible(inMenu("mc_stagenum" + std::to_string(stage) + ".btn_blank")) ? 1 : 0;
        EXPECT_EQ(cleared, reached.stage - 1) << stem << " area " << reached.area;
    }
}

} // namespace tessaloom::test
