/*
 * Posts the account key to the server and, once a record can be read from the reply, copies it
 * into the state and onto the device, then starts the splash clip. Fields without a save call are
 * assigned first; positions, wallet and clock follow through the save record, which stores them.
 */
#include "game/core/account_load.h"

#include "game/online/account_record.h"

namespace tessaloom::game {
namespace {

/// Saves the totals, and asks the server to mend those that cannot be.
void mergeWallet(Game& game, const Wallet& wallet)
{
    constexpr std::pair<Currency, std::string_view> repairs[] = {{Currency::Zizod, "minusdreamrestore"},
                                                                 {Currency::Gold, "minusgoldrestore"},
                                                                 {Currency::Gem, "minusgoldrestore"}};
    for (const auto& [currency, reasonTag] : repairs) {
        if (wallet[currency] < 0) game.server.tessaloomAdd(currency, 1, reasonTag);
        game.save.saveTotal(currency, wallet[currency]);
    }
    // With 3200 units against a full stock of 3000, the amount sent is -200, while the device
    // keeps 3000.
    if (wallet.tqMyLifeNum > fullLifeStock)
        game.server.tessaloomUse(Currency::Life, fullLifeStock - wallet.tqMyLifeNum, "lifeoveruse");
    game.save.saveMyLifeNum(std::min(wallet.tqMyLifeNum, fullLifeStock));
}

/// The device's last-play time holds only when it is later on the same day: it has counted lives refilled since.
void lastTimeCheck(Game& game)
{
    ServerClock& clock = game.state.clock;
    const TimeParts server = splitTime(clock.tqGameLastTime), local = splitTime(clock.tqLocalGameLastTime);
    // Seconds of the day can only be compared within one day. A device time of 10:20 beats a
    // server time of 10:00 on that day, but 23:50 of the day before loses to it and is
    // overwritten.
    if (local.isSameDay(server) && local.secondOfDay() > server.secondOfDay())
        clock.tqGameLastTime = clock.tqLocalGameLastTime;
    else
        game.save.saveLocalGameLastTime(clock.tqGameLastTime);
}

void merge(Game& game, const AccountRecord& record)
{
    GameState& state = game.state;
    state.account.tqRegidate = record.registrationTime;
    state.progress.tqMyExpNum = record.experience;
    state.record = record.battles;
    state.clock.tqGameLastTime = record.lastPlayTime;
    state.clock.tqCurrentTimeNum = record.serverTime;
    state.app.tqIsVersion = record.newestVersion;

    game.save.saveFncMyNumID(record.userNumber, record.userId);
    game.save.saveGameAreaStageNum(record.area);
    game.save.saveDragonDungonAreaStageNum(record.dungeon);
    mergeWallet(game, record.wallet);
    // Has to come after the last-play time is assigned above, as it compares that value with the
    // device's own.
    lastTimeCheck(game);
}

} // namespace

void tessaloomDataLoad(Game& game)
{
    game.server.post("/tessaloom/Load_Info/", {{"key", game.state.account.tqMySkey}}, [&game](const Json& reply) {
        const auto record = readAccountRecord(reply);
        // Without a readable record the state stays as it was and the splash does not start.
        if (!record) return;
        merge(game, *record);
        game.root()["mc_quorvane"].gotoAndPlay(2);
    });
}

} // namespace tessaloom::game
