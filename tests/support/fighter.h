#pragma once

#include "bot/bot.h"
#include "support/prepared_player.h"

namespace tessaloom::test {

/// From the lobby into a battle at the player's next stage, up to the first frame of its intro.
void enterBattle(PreparedPlayer& player, std::string_view opener = "mc_currentarea.btn_blank");

/// A prepared player whose next battle has begun and is past its intro, with a bot at hand.
class Fighter : public PreparedPlayer {
public:
    explicit Fighter(const Preparation& preparation = {});

    bot::Bot bot() { return bot::Bot(driver()); }
    /// The whole number that a text field shows.
    int number(std::string_view path) { return std::stoi(text(path)); }
};

} // namespace tessaloom::test
