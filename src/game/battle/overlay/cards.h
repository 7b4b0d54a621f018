#pragma once

#include "clip/clip.h"
#include "game/battle/overlay/card_rules.h"
#include "game/data/language.h"

namespace tessaloom::game {

/// Turns the monster card to a monster and fills it in; for 0 it stays empty.
void monsterView(clip::Clip& card, int monsterTypNum, Language language);
/// Turns the guide card to a guide, or hides it.
void guideView(clip::Clip& card, Guide guideTypNum);

} // namespace tessaloom::game
