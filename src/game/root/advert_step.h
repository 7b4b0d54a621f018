#pragma once

#include "game/core/game.h"

namespace tessaloom::game {

/// The pause in which an interstitial video plays. It returns to the lobby by itself, video or no video.
class AdvertStep {
public:
    explicit AdvertStep(Game& game);

    void enter();

private:
    void reStartTimerHandler();

    Game& _game;
    clip::Timer _reStartTimer;
};

} // namespace tessaloom::game
