#pragma once

#include "game/data/map_position.h"
#include "platform/form.h"
#include "platform/json.h"

#include <functional>
#include <string>
#include <string_view>

namespace tessaloom::server {
class GameServer;
}

namespace tessaloom::driver {

/// Sets up accounts behind the game's back, by the requests that the game itself would send. Throws at a refusal.
class Accounts {
public:
    using Post = std::function<platform::Json(std::string_view path, const platform::Form& form)>;

    explicit Accounts(Post post) : _post(std::move(post)) {}
    explicit Accounts(server::GameServer& server);

    /// Makes an account and gives its key.
    std::string create(const std::string& language = "en") const;
    platform::Json load(const std::string& key) const;
    /// Adds to a balance, or spends from it when the amount is negative. The path lacks its last digit.
    void changeBalance(const std::string& key, const std::string& path, const std::string& field, int amount) const;
    /// Reports a won battle that leaves the account at these stages and adds this experience.
    void giveProgress(const std::string& key, game::MapPosition area, game::MapPosition dungeon, int experience) const;

private:
    platform::Json ask(std::string_view path, const platform::Form& form) const;

    Post _post;
};

} // namespace tessaloom::driver
