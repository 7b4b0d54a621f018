#pragma once

#include "game/dialogs/dialog_look.h"

namespace tessaloom::game {

/// What the dialog shows of learning, of training and of the reward for using a skill.
void addSkillDialogBodies(DialogBodies& bodies);

} // namespace tessaloom::game
