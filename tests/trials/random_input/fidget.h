#pragma once

#include "game/data/random.h"
#include "support/player.h"

namespace tessaloom::test {

/// The codes that the fidget sometimes gets right.
inline constexpr const char* fidgetCoupons[] = {"GIFT1", "GIFT2"};

/// Restless hands on a player's device.
class Fidget {
public:
    Fidget(Player& player, game::Random& random) : _player(player), _random(random) {}

    /// Makes one touch, drag, key press or change of focus, and lets no time pass.
    void act();

private:
    clip::Point anywhere();
    clip::Point somethingSeen();
    void tap(clip::Point point);
    void drag();
    void pressLandmark();
    void type();

    Player& _player;
    game::Random& _random;
};

} // namespace tessaloom::test
