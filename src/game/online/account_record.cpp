/*
 * Turns a server reply into an AccountRecord or into nothing. One flag gathers the checks while
 * the fields are read, so a single bad number drops the whole record instead of leaving a 0 in it.
 */
#include "game/online/account_record.h"

#include "game/data/time_text.h"
#include "game/online/server_client.h"

namespace tessaloom::game {

std::optional<AccountRecord> readAccountRecord(const Json& reply)
{
    const Json data = reply.field("data").element(0);
    bool usable = isOk(reply);
    // Wallet totals may be negative. The 0 for a bad amount is a mere filler, since the flag is
    // false by then.
    const auto total = [&](std::string_view name) {
        const auto amount = amountOf(data.field(name));
        usable = usable && amount;
        return amount.value_or(0);
    };
    const auto count = [&](std::string_view name) {
        const int amount = total(name);
        usable = usable && amount >= 0;
        return amount;
    };

    const std::string lastPlay = data.field("tqGameLastTime").text(), registration = data.field("regidate").text();
    AccountRecord record{
        .userNumber = count("uid"),
        .userId = data.field("userid").text(),
        .wallet = {total("tqZizodNum"), total("tqGoldNum"), total("tqJewelNum"), total("myTqLifeNum")},
        .experience = count("tqMyExpNum"),
        .area = {count("tqGameAreaNum"), count("tqGameStageNum")},
        .dungeon = {count("tqGameDragonAreaNum"), count("tqGameDragonStageNum")},
        .battles = {count("tqGameAroundNum"), count("tqGameWinNum"), count("tqGameLoseNum")},
        .lastPlayTime = lastPlay.empty() ? registration : lastPlay,
        .registrationTime = registration,
        .serverTime = reply.field("tqCurrentTimeNum").text(),
        .newestVersion = reply.field("tqIsVersion").text(),
    };
    // Has to follow the building of the record, during which the lambdas may clear the flag. The
    // last-play time tested is the one chosen above, so a registration time that stands in for it
    // must be valid too.
    usable = usable && record.area.isOn(GameType::Area) && record.dungeon.isOn(GameType::Dungeon) &&
             isTimeText(record.lastPlayTime) && isTimeText(record.serverTime);
    return usable ? std::optional(std::move(record)) : std::nullopt;
}

} // namespace tessaloom::game
