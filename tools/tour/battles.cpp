// The leg of the tour through the battles.

#include "bot/bot.h"
#include "game/battle/overlay/overlay_look.h"
#include "game/data/item.h"
#include "game/ui/widgets.h"
#include "tour/legs.h"
#include "tour/tourist.h"

#include <stdexcept>

namespace tessaloom::tour {
namespace {

using game::OverlayFrame;

// The cards stay up until they are confirmed, so the fight can only be played after this.
void seeCards(Tourist& tourist, const std::string& name)
{
    tourist.waitFor("mc_start", numberOf(OverlayFrame::Cards));
    tourist.look(name);
    tourist.press("mc_start.btn_ok");
}

// Throws on any other ending, because the steps that follow count on a won battle and on the
// button of the victory page.
void win(Tourist& tourist, const std::string& name)
{
    if (bot::Bot(tourist.driver()).playBattle() != bot::Ending::Victory)
        throw std::runtime_error("the tour lost a battle that it must win");
    tourist.look(name, 2 * Tourist::settlingFrames);
    tourist.press("mc_start.btn_ok1");
}

/// The first area's stages bring the guides, and five results in a row bring an advert.
void tourFirstArea(Tourist& tourist)
{
    tourist.returnAs({.level = 60, .area = {1, 5}, .keys = unbeatableDeck()});
    tourist.enterLobby();
    // An entry without a name is a battle without a card, there to make up the five results.
    // Screens are shown once per name, so "battle intro" and "victory" are seen in the first round
    // only.
    for (const char* cards : {"bonus pieces card", "monster card", "lucky piece card", "", ""}) {
        tourist.enterBattle();
        tourist.look("battle intro", Tourist::glimpseFrames);
        if (*cards) seeCards(tourist, cards);
        win(tourist, "victory");
    }
    tourist.waitFor(".", "adver");
    tourist.look("advert", Tourist::glimpseFrames);
    tourist.waitFor("mc_video", 1);

    // This battle is left and not fought, so the plain deck and the default level will do.
    tourist.returnAs({.area = {1, 10}});
    tourist.enterLobby();
    tourist.enterBattle();
    seeCards(tourist, "dark magic card");
    tourist.back();
    tourist.accept(game::DialogPage::LeaveBattle);
}

// Starts on the last stage of area 7, so that a single victory also finishes the area.
void tourAreaClear(Tourist& tourist)
{
    tourist.returnAs({.level = 60, .area = {7, game::areaMap.stages}, .keys = unbeatableDeck()});
    tourist.enterLobby();
    tourist.enterBattle();
    win(tourist, "area clear");
}

/// A long fight against a dragon, with every item.
void tourDefeat(Tourist& tourist)
{
    // No deck is given here, unlike in the legs that must be won. Each item gets a stock of 12
    // under its own numbered key.
    Standing standing{.level = 60, .dungeon = {3, 1}};
    for (const game::Item item : game::allItems)
        standing.keys.emplace_back(game::numbered("tqGameItemNum", numberOf(item)), 12.0);
    tourist.returnAs(standing);
    tourist.enterLobby();
    tourist.enterBattle("mc_dragonunlock.btn_blank");
    seeCards(tourist, "dragon card");

    bot::Bot bot(tourist.driver());
    // The bot plays 12 real moves so that the fight is well under way when it is looked at, then
    // only misses until the battle is over.
    for (int move = 0; move < 12; ++move) tourist.driver().tick(bot.move());
    // With 0 frames nothing moves on between the last move and the look.
    tourist.look("fight", 0);
    while (!bot.isOver()) tourist.driver().tick(bot.miss());
    tourist.look("saving the result", Tourist::glimpseFrames);
    tourist.waitFor("mc_start", numberOf(OverlayFrame::Defeat));
    tourist.look("defeat");
}

} // namespace

// The three parts could run in any order, as each returns with a standing of its own.
void tourBattles(Tourist& tourist)
{
    tourFirstArea(tourist);
    tourAreaClear(tourist);
    tourDefeat(tourist);
}

} // namespace tessaloom::tour
