#pragma once

#include "game/data/skill.h"

// Drawing the skill page from the state. A dialog may outlast the page, so each of these does nothing without it.

namespace tessaloom::game {

struct Game;

/// Draws the book's page, after making learnable what the player's level has reached on it.
void fillSkillBook(Game& game);

/// Makes the slot of a skill that has just risen jump.
void celebrate(Game& game, Skill skill);

/// Shows a learned skill on the card, and enables the train button unless it is at the top level.
void showSelection(Game& game, Skill skill);
/// Empties the card, and turns the train button and the highlights off.
void clearSelection(Game& game);

} // namespace tessaloom::game
