/*
 * Prepares accounts by posting forms and reading the JSON replies. Every request goes through
 * ask(), which throws unless the result is "ok", so callers can read the reply's fields straight
 * away. Changes to an account take two requests, since they name it by a uid that has to be loaded
 * by key first.
 */
#include "driver/accounts.h"

#include "server/game_server.h"

#include <stdexcept>

namespace tessaloom::driver {

using platform::Json;
using std::to_string;

// Calls the server directly in this process. It is held by reference and must outlive this object.
Accounts::Accounts(server::GameServer& server)
    : _post([&server](std::string_view path, const platform::Form& form) {
          return Json::parse(server.handle(path, platform::encodeForm(form)));
      })
{
}

std::string Accounts::create(const std::string& language) const
{
    return ask("/tessaloom/make_id/", {{"userGameName", "tessaloom"}, {"language", language}}).field("key").text();
}

Json Accounts::load(const std::string& key) const
{
    return ask("/tessaloom/Load_Info/", {{"key", key}}).field("data").element(0);
}

void Accounts::changeBalance(const std::string& key, const std::string& path, const std::string& field,
                             int amount) const
{
    // The sign picks the path's last digit and also stays in the amount: -5 goes to the path
    // ending in 2 as "-5", while 0 goes to 1.
    ask(path + (amount < 0 ? "2" : "1"),
        {{"uid", load(key).field("uid").text()}, {field, to_string(amount)}, {"ex", "test"}});
}

void Accounts::giveProgress(const std::string& key, game::MapPosition area, game::MapPosition dungeon,
                            int experience) const
{
    ask("/Tessaloom/Result_Save", {{"uid", load(key).field("uid").text()},
                                   {"tqGameAreaNum", to_string(area.area)},
                                   {"tqGameStageNum", to_string(area.stage)},
                                   {"tqGameDragonAreaNum", to_string(dungeon.area)},
                                   {"tqGameDragonStageNum", to_string(dungeon.stage)},
                                   {"tqMyExpNum", to_string(experience)},
                                   {"tqGameAroundNum", "1"},
                                   {"tqGameWinNum", "1"},
                                   {"tqGameLoseNum", "0"}});
}

Json Accounts::ask(std::string_view path, const platform::Form& form) const
{
    Json reply = _post(path, form);
    // The whole reply goes into the message, so that the reason for a refusal is not lost.
    if (reply.field("result").text() != "ok") throw std::runtime_error(std::string(path) + " answered " + reply.text());
    return reply;
}

} // namespace tessaloom::driver
