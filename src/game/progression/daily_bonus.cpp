#include "game/progression/daily_bonus.h"

#include "game/data/tables/flavour.h"
#include "game/progression/daily_rules.h"
#include "game/progression/missions.h"

namespace tessaloom::game {
namespace {

void showBonus(Game& game)
{
    game.dialog["mc_dairybonusclip"].gotoAndStop(game.state.daily.moveF);
    game.dialog["txt_messagetext19"].setText(messageTextProc(game.state, game.random, FlavourGroup::DailyBonus));
}

/// Items live on the device and are shown at once; a currency waits for the server. Says whether the bonus is stored;
/// a currency's day is stored only once the server has paid it, so that a death before that brings the bonus again.
bool dairyBonusProc(Game& game, const std::string& today)
{
    const DailyBonus& bonus = dailyBonusOf(game.random.between(1, highestBonusRoll));
    game.state.daily.moveF = bonus.frame;
    game.dialog.open(DialogPage::DailyBonusWait);
    if (const Item* item = std::get_if<Item>(&bonus.prize)) {
        game.save.saveGameItemNum(*item, game.state.items[*item] + bonus.amount);
        game.dialog.moveTo(DialogPage::DailyBonus);
        return true;
    }
    game.server.tessaloomAdd(std::get<Currency>(bonus.prize), bonus.amount, "dairybonus",
                             [&game, today] { game.save.saveIsTqGetMdData(today); });
    return false;
}

} // namespace

void installDailyBonus(Game& game)
{
    game.dialog.setHandlers(DialogPage::DailyBonus, {.onEnter = [&game] { showBonus(game); }});
    for (const Currency currency : {Currency::Zizod, Currency::Gold, Currency::Gem})
        game.server.continueOn({Direction::Add, currency}, DialogPage::DailyBonusWait, [&game] {
            game.dialog.moveTo(DialogPage::DailyBonus);
            goldZizodSet(game);
        });
}

void dayCheck(Game& game)
{
    const std::string today = dayKey(game.state.clock.current);
    if (today == game.state.daily.isTqGetMdData) return;
    if (game.state.progress.istqGameTutorial) {
        game.save.saveIsDairyBonus(false);
        const bool isStored = dairyBonusProc(game, today);
        missionProduce(game);
        if (isStored)
            game.save.saveIsTqGetMdData(today);
        else
            game.state.daily.isTqGetMdData = today;
    }
    game.save.saveisRewardVideoNum(0);
}

} // namespace tessaloom::game
