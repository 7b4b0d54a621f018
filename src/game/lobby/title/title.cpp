/*
 * Runs the title screen. `titleStep` resets the skill selection and links the clips: a press plays
 * the button, the button's last frame starts the title clip, and that clip's last frame goes to
 * the lobby.
 */
#include "game/lobby/title/title.h"

namespace tessaloom::game {

void btnReady(Game& game)
{
    game.screen.focus0();
    game.root()["btn_ready"].gotoAndPlay(2);
    game.gameEffectSound(Sound::Click);
    game.gameEffectSound(Sound::Ready);
}

void titleStep(Game& game)
{
    game.state.app.isCurrentFrameNum = ScreenStep::Title;
    game.state.skillSelection = {};

    Clip& button = game.root()["btn_ready"];
    Clip& title = game.root()["mc_readyclip"];
    button.onPress([&game] { btnReady(game); });
    button.onFrame(readyButtonEndFrame, [&title] { title.gotoAndPlay(2); });
    title.onFrame(readyClipEndFrame, [&game] { game.screen.go(RootFrame::Lobby); });
}

} // namespace tessaloom::game
