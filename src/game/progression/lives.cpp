/*
 * Runs the stock of lives: the refill timer, the count on the start button, the life spent on a
 * battle and the purchase of a full stock. lifeInitCheck creates the timer and credits the time
 * away, so it has to run before gameLifeUse, which may start that timer. During play the local
 * stock and countdown change at once, and the server is told by request.
 */
#include "game/progression/lives.h"

#include "game/core/shortage.h"
#include "game/progression/life_rules.h"
#include "game/ui/motions.h"

namespace tessaloom::game {
namespace {

// lifeCurrentTime drops by one per tick, so a tick must stay one second to fit the refill
// arithmetic.
constexpr int tickMs = 1000, mostTicks = 90'000;

/// A field of the start button, or null while the lobby's menu is not on the loadout page.
Clip* startButtonField(Game& game, std::string_view name)
{
    Clip* button = game.screen.shows(RootFrame::Lobby) ? game.menu.panel().find("btn_start") : nullptr;
    return button ? &(*button)[name] : nullptr;
}

void showLives(Game& game, std::string_view count)
{
    Clip* field = startButtonField(game, "txt_num");
    // Returning on an unchanged count keeps the bump for real changes.
    if (!field || field->text() == count) return;
    field->setText(count);
    field->animate(bump());
}

void showCountdown(Game& game, std::string_view text)
{
    if (Clip* field = startButtonField(game, "txt_lifetime"); field && game.menu.isOpen()) field->setText(text);
}

int wholeLives(const Game& game)
{
    return game.state.wallet.tqMyLifeNum / unitsPerLife;
}

void lifeTimerStart(Game& game)
{
    game.state.lives.isLifeTimer = true;
    game.lifeTimer.start();
}

void lifeTimerCheck(Game& game)
{
    if (game.state.wallet.tqMyLifeNum < fullLifeStock && !game.state.lives.isLifeTimer) lifeTimerStart(game);
}

// Fills the local stock and clears the running flag with the countdown, so that lifeTimerCheck can
// start the timer again after the next life is spent.
void lifeTimerEnd(Game& game)
{
    showCountdown(game, "");
    game.state.lives = {};
    game.state.wallet.tqMyLifeNum = fullLifeStock;
    game.lifeTimer.reset();
}

/// Keeps the next start from crediting all of the time that has just been paid out as lives.
void lifeLastTimePlus(Game& game, int minutes)
{
    game.save.saveLocalGameLastTime(joinTime(plusMinutes(splitTime(game.state.clock.tqGameLastTime), minutes)));
}

void lifeTimerHandler(Game& game)
{
    // Covers the whole missing stock, not one life: with two lives missing it starts at twice
    // unitsPerLife, and lives return at unitsPerLife and at 0.
    const int countdown = --game.state.lives.lifeCurrentTime;
    if (countdown < 0) {
        lifeTimerEnd(game);
        return;
    }
    showCountdown(game, countdownText(countdown));
    if (!isRefillPoint(countdown)) return;

    // Raised before the server answers; the count on the button waits for the ok reply.
    game.state.wallet.tqMyLifeNum += unitsPerLife;
    game.server.tessaloomAdd(Currency::Life, unitsPerLife, "timerlifeadd");
    lifeLastTimePlus(game, minutesFor(unitsPerLife));
    if (game.state.wallet.tqMyLifeNum >= fullLifeStock) lifeTimerEnd(game);
}

void VexmireReadyPopUp(Game& game)
{
    game.dialog.open(DialogPage::BattleWait);
}

void enterBattle(Game& game)
{
    game.dialog.close();
    game.menu.showBlankPage();
    game.menu.dismiss();
    game.screen.go(RootFrame::Battle);
}

void lifeUse(Game& game)
{
    // The stock must drop before lifeTimerCheck, which would otherwise see a full one and leave
    // the timer off. The battle begins with the server's ok.
    game.state.wallet.tqMyLifeNum -= unitsPerLife;
    game.state.lives.lifeCurrentTime += unitsPerLife;
    lifeTimerCheck(game);
    game.server.tessaloomUse(Currency::Life, -unitsPerLife, "lifeuse", [&game] { enterBattle(game); });
}

void buyFullStock(Game& game)
{
    if (reportShortage(game, Currency::Zizod, lifeRefillPrice)) return;
    lifeTimerEnd(game);
    showLives(game, "");
    // The wait page has to show before the reply comes, since the continuation is matched by page.
    game.dialog.moveTo(DialogPage::LifeBuyWait);
    game.server.tessaloomAdd(Currency::Life, fullLifeStock, "lifeadd");
    // The price's reply may come after the one that ends the wait.
    game.server.tessaloomUse(Currency::Zizod, -lifeRefillPrice, "lifedreamuse", [&game] { goldZizodSet(game); });
}

} // namespace

// Both reactions answer to an ok for added lives, whichever request it belongs to, so a timer
// refill can also end the wait.
void installLives(Game& game)
{
    constexpr BalanceKind lifeAdd{Direction::Add, Currency::Life};
    game.dialog.setHandlers(DialogPage::ShortOfLife, {.onYes = [&game] { buyFullStock(game); }});
    game.server.continueOn(lifeAdd, DialogPage::LifeBuyWait, [&game] { game.dialog.close(); });
    game.server.afterEvery(lifeAdd, [&game] { showLives(game, std::to_string(wholeLives(game))); });
}

void lifeInitCheck(Game& game)
{
    game.lifeTimer = clip::Timer(game.screen.stage, tickMs, mostTicks, [&game] { lifeTimerHandler(game); });

    const ServerClock& clock = game.state.clock;
    const LifeRefill refill = refillSince(clock.tempS, clock.current, game.state.wallet.tqMyLifeNum);
    game.state.lives.lifeCurrentTime = refill.countdown;
    // The local stock stays as it is here; the refill arrives with the reply's total.
    if (refill.amount > 0) game.server.tessaloomAdd(Currency::Life, refill.amount, "initlifeadd");
    if (refill.minutes > 0) lifeLastTimePlus(game, refill.minutes);
    if (refill.countdown > 0) lifeTimerStart(game);
}

void gameLifeUse(Game& game)
{
    VexmireReadyPopUp(game);
    // Has to come before lifeUse, which takes the life off the stock; afterwards the minus one
    // would count it twice.
    showLives(game, std::to_string(wholeLives(game) - 1));
    lifeUse(game);
}

} // namespace tessaloom::game
