/*
 * Slides the first-run clip in at a labelled frame, or out of sight while rewinding it to frame 1.
 */
#include "game/firstrun/first_run.h"

namespace tessaloom::game {

Clip& firstRunClip(Game& game)
{
    return game.root()["mc_inittutorial"];
}

void showFirstRun(Game& game, std::string_view label)
{
    firstRunClip(game).setX(0);
    firstRunClip(game).gotoAndStop(label);
}

void hideFirstRun(Game& game)
{
    firstRunClip(game).setX(firstRunHiddenX);
    firstRunClip(game).gotoAndStop(1);
}

} // namespace tessaloom::game
