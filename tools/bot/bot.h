#pragma once

#include "bot/tactics.h"

namespace tessaloom::driver {
class Driver;
}

namespace tessaloom::bot {

enum class Ending { Victory, Defeat };

/// Plays battles as a player does: it looks at the screen, drags and presses.
class Bot {
public:
    explicit Bot(driver::Driver& driver) : _driver(driver) {}

    /// From any point of a battle to its result page. Throws std::runtime_error if that page does not come.
    Ending playBattle();
    /// Sits out the intro and dismisses its cards.
    void passIntro();
    /// Makes one move or spends one reset, and lets no time pass. Gives the frames until the board is ready again.
    int move();
    /// Throws a piece away, which costs an action point and some vital. Gives the frames that this takes.
    int miss();

    Sight look();
    /// Whether the overlay has come back for the battle's end.
    bool isOver();

private:
    driver::Driver& _driver;
};

} // namespace tessaloom::bot
