#pragma once

#include "clip/symbol.h"
#include "game/ui/screen.h"
#include "platform/device.h"

namespace tessaloom::game {

inline constexpr float exitPopupHiddenX = 900;

/// The look of `mc_exit`, the question whether to quit.
clip::Symbol exitPopupLook();

void installExitPopup(Screen& screen, platform::Device& device);
void showExitPopup(Screen& screen);

} // namespace tessaloom::game
