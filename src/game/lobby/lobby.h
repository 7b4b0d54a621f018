#pragma once

#include "clip/symbol.h"
#include "game/core/game.h"

// The screen between battles: the world map, the resource bar and the menu buttons.

namespace tessaloom::game {

/// The map button's caption stands still up to this frame of its loop.
inline constexpr int mapCaptionHopFrame = 77;

/// The frames of an area's spot on the world map.
enum class SpotFrame { Cleared = 1, Locked, Current };
/// The frames of the dungeon's gate.
enum class GateFrame { Locked = 1, Open };

/// How far above its area's spot the current-area marker stands.
inline constexpr float markerHeight = 40;

clip::Symbol lobbyLook();

void installLobby(Game& game);
void lobbyStep(Game& game);

/// Opens the loadout for the next stage of a map. A cleared map has only replays left.
void openLoadout(Game& game, GameType map);

/// Stands the current-area marker over an area's spot.
void placeMarker(Game& game, int area, float shift = 0);

} // namespace tessaloom::game
