/*
 * Holds the advert frame for three ticks of a second each, then goes to the lobby.
 */
#include "game/root/advert_step.h"

namespace tessaloom::game {
namespace {

constexpr int secondMs = 1000, waitSeconds = 3;

} // namespace

AdvertStep::AdvertStep(Game& game)
    : _game(game), _reStartTimer(game.screen.stage, secondMs, waitSeconds, [this] { reStartTimerHandler(); })
{
}

void AdvertStep::enter()
{
    _game.state.app.isCurrentFrameNum = ScreenStep::Advert;
    // Without this reset the next pause would count on from 3 and never equal it again.
    _game.state.videos.reStartCount = 0;
    _reStartTimer.reset();
    _reStartTimer.start();
}

void AdvertStep::reStartTimerHandler()
{
    if (++_game.state.videos.reStartCount == waitSeconds) _game.screen.go(RootFrame::Lobby);
}

} // namespace tessaloom::game
