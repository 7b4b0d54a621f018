#pragma once

#include "game/dialogs/dialog_look.h"

namespace tessaloom::game {

Symbol shopPageLook();

/// The pictures of the shop's questions and receipts, and of the three shortages.
void addShopDialogBodies(DialogBodies& bodies);

} // namespace tessaloom::game
