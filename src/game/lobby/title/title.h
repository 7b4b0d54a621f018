#pragma once

#include "clip/symbol.h"
#include "game/core/game.h"

namespace tessaloom::game {

/// The road from the title to the lobby: the button plays to its end, and then the title clip to its own.
inline constexpr int readyButtonEndFrame = 15, readyClipEndFrame = 24;

inline constexpr clip::Rect readyButtonArea = clip::Rect::around({240, 680}, {280, 72});

clip::Symbol titleLook();
/// Adds one of the hero's pictures where he stands on the title.
clip::Placement& addTitleHero(clip::Symbol& owner, std::string pose);

void titleStep(Game& game);
/// Sets off from the title to the lobby.
void btnReady(Game& game);

} // namespace tessaloom::game
