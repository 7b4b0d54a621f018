#pragma once

#include "game/dialogs/dialog_look.h"

namespace tessaloom::game {

/// The new level on a medal, over what it brings.
DialogBody levelUpBody();

} // namespace tessaloom::game
