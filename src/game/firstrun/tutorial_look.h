#pragma once

#include "game/firstrun/tutorial_steps.h"
#include "game/ui/widgets.h"

namespace tessaloom::game {

/// A step over the whole stage: the dimmed screen, its spotlights, its card and its button.
Symbol stepLook(const TutorialStep& step);

/// Adds the hero with a speech bubble that holds a step's text, and its OK where it has no other button.
void addGuideCard(Symbol& look, const TutorialStep& step);

/// The last step's card, centred on its origin.
Symbol rewardCardLook();

} // namespace tessaloom::game
