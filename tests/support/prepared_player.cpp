/*
 * Brings a player to the lobby in a fixed order: goods and progress go to the account, then marks
 * go into the device's store, and only then does the game restart and find both. The other methods
 * pair a press with a wait, so that a clip is on its page before the next press counts on it.
 */
#include "support/prepared_player.h"

#include "game/data/tables/levels.h"
#include "game/data/time_text.h"
#include "game/menu/menu_pages.h"

namespace tessaloom::test {

PreparedPlayer::PreparedPlayer(const Preparation& preparation) : Player(preparation.device)
{
    createAccount();
    giveGold(preparation.gold);
    giveGems(preparation.gems);
    giveZizod(preparation.zizod);
    // An account already has some life, so only the difference is given: one that has 1000 gets
    // 2000 to reach 3000.
    giveLife(preparation.life - accountNumber("myTqLifeNum"));
    const AccountProgress& progress = preparation.progress;
    // With each part at least 1, the product passes 1 as soon as one of them does: area 3 with the
    // rest at 1 gives 3.
    if (progress.experience > 0 || progress.area * progress.stage * progress.floor * progress.floorStage > 1)
        giveProgress(progress);

    const game::TimeParts today = game::splitTime(now());
    editStore([&](platform::KeyValueStore& store) {
        store.put("istqGameTutorial", 1.0);
        store.put("oldTqMyLevelNum", static_cast<double>(game::levelOf(progress.experience)));
        // The parts are joined without padding, so 10 March 2025 is written as "2025310".
        store.put("isTqGetMdData",
                  std::to_string(today.year) + std::to_string(today.month) + std::to_string(today.day));
        if (preparation.store) preparation.store(store);
    });
    restart();
    enterLobby();
    forgetEvents();
}

void PreparedPlayer::enterLobby()
{
    waitFor(".", "ready");
    press("btn_ready");
    waitFor(".", "map");
}

void PreparedPlayer::openMenu(std::string_view button)
{
    press(button);
    waitFor("mc_mainmenupopup", game::menuOpenFrame);
}

void PreparedPlayer::answer(std::string_view pageLabel, std::string_view button)
{
    waitFor("mc_message", pageLabel);
    press("mc_message." + std::string(button));
}

std::string PreparedPlayer::dialogPage()
{
    return x("mc_message") == 0 ? label("mc_message") : "";
}

std::string inMenu(std::string_view path)
{
    return "mc_mainmenupopup.mc_mainmenu." + std::string(path);
}

} // namespace tessaloom::test
