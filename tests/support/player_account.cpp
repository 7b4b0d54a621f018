// What lies behind a player's game: the files on the device and the account on the server.

#include "support/player.h"

#include "desktop/storage/encrypted_store.h"
#include "desktop/storage/file_store.h"
#include "driver/accounts.h"
#include "driver/driver.h"
#include "server/game_server.h"

#include <stdexcept>

namespace tessaloom::test {
namespace {

constexpr std::string_view accountKeyName = "tqMySkey";

int numberIn(const platform::Json& value, std::string_view name)
{
    // Tests whether there is a number, not its value, so 0 passes.
    if (const auto number = value.number()) return *number;
    throw std::runtime_error(std::string(name) + " holds no number but \"" + value.text() + "\"");
}

driver::Accounts accountsOf(Player& player)
{
    // Sends each request through `Player::post`, so account work goes on whether or not the game
    // runs. The result refers to the player and must not outlive it.
    return driver::Accounts(
        [&player](std::string_view path, const platform::Form& form) { return player.post(path, form); });
}

} // namespace

platform::Json Player::stored(std::string_view key) const
{
    return platform::Json::parse(_folder.read(desktop::plainStoreName)).field(key);
}

int Player::storedNumber(std::string_view key) const
{
    return numberIn(stored(key), key);
}

std::vector<std::string> Player::storedList(std::string_view key) const
{
    const platform::Json list = stored(key);
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < list.size(); ++i) texts.push_back(list.element(i).text());
    return texts;
}

void Player::put(std::string_view key, platform::KeyValueStore::Value value)
{
    editStore([&](platform::KeyValueStore& store) { store.put(key, value); });
}

void Player::editStore(const std::function<void(platform::KeyValueStore&)>& edit)
{
    // Closed first, so that the game's store and this one never work on the same file at once.
    quit();
    desktop::FileStore store(_folder.file(desktop::plainStoreName));
    edit(store);
    if (!store.flush()) throw std::runtime_error("cannot write the plain store");
}

std::string Player::secret(std::string_view name)
{
    // `_secrets` points into the running game, so it is used only while there is a driver.
    // Otherwise the store is opened anew from the folder.
    if (_driver) return _secrets->read(name).value_or("");
    return desktop::EncryptedStore(desktop::DataFolder(_folder.path())).read(name).value_or("");
}

platform::Json Player::post(std::string_view path, const platform::Form& form)
{
    const auto ask = [&](server::GameServer& server) {
        return platform::Json::parse(server.handle(path, platform::encodeForm(form)));
    };
    if (!_options.serverUrl.empty()) throw std::runtime_error("this player does not use the built-in server");
    // A server refuses a database that another one holds, so while the game runs its own server
    // must answer.
    if (_driver) return ask(*_driver->host().builtInServer());

    // Lives for this one request, and what it changes stays in the database file for the next
    // server. It gets the player's coupons and saved time, to work with the same settings as the
    // game's own server.
    server::GameServer server({.databaseFile = _folder.file(server::GameServer::databaseName),
                               .coupons = _options.coupons,
                               .clock = [this] { return now(); }});
    return ask(server);
}

void Player::createAccount()
{
    // With the game closed, the account is made through a short-lived server, and its key is on
    // the device before the next start.
    quit();
    const std::string key = accountsOf(*this).create(_options.language);
    desktop::EncryptedStore(desktop::DataFolder(_folder.path())).write(accountKeyName, key);
}

platform::Json Player::account()
{
    return accountsOf(*this).load(secret(accountKeyName));
}

int Player::accountNumber(std::string_view field)
{
    return numberIn(account().field(field), field);
}

void Player::changeBalance(const std::string& path, const std::string& field, int amount)
{
    accountsOf(*this).changeBalance(secret(accountKeyName), path, field, amount);
}

void Player::giveProgress(const AccountProgress& progress)
{
    accountsOf(*this).giveProgress(secret(accountKeyName), {progress.area, progress.stage},
                                   {progress.floor, progress.floorStage}, progress.experience);
}

} // namespace tessaloom::test
