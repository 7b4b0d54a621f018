#pragma once

#include "game/firstrun/tutorial_steps.h"
#include "game/ui/widgets.h"

// The means by which a step draws the eye. None of them takes touches.

namespace tessaloom::game {

/// Dims the stage but for these areas, and puts a glowing frame around each. They may overlap.
void addSpotlights(Symbol& look, const std::vector<clip::Rect>& areas);
/// Adds a spotlight's arrow, if it has one.
void addArrow(Symbol& look, const Spotlight& light);

/// A hand whose fingertip is its origin.
Symbol pointingHand();
/// Adds a hand that taps on a control.
void addTappingHand(Symbol& look, const clip::Rect& control);

} // namespace tessaloom::game
