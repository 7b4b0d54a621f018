#pragma once

#include "clip/symbol.h"
#include "game/data/map_position.h"

namespace tessaloom::game {

/// All that the battle step shows, in its start state.
clip::Symbol battleLook();
/// The wooden table under the board, by far its largest picture.
clip::Picture tablePicture();

/// The frame of `mc_areaload` that shows an area or a dungeon floor.
constexpr int backdropFrame(GameType map, int area)
{
    return 1 + area + (map == GameType::Dungeon ? areaMap.areas : 0);
}

/// Spreads the figures, gauges and signs of this many monsters over the scene.
void arrangeMonsters(clip::Clip& screen, int monsters);
/// Lets the target signs follow on to a slot, once the fallen monster has gone.
void moveTarget(clip::Clip& screen, int slot);
void hideTarget(clip::Clip& screen);
/// Stills what would move for ever, so that a result page is not redrawn for the battle behind it.
void settleScene(clip::Clip& screen);

} // namespace tessaloom::game
