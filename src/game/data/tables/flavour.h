#pragma once

#include "game/data/language.h"

#include <span>
#include <string>

namespace tessaloom::game {

class Random;
struct GameState;

/// The occasions on which a page shows a random line.
enum class FlavourGroup { Victory = 1, Defeat, DailyBonus, LevelUp, Drawing, SkillLearned, SkillTrained };

std::span<const Localized> messageList(FlavourGroup group);
/// Draws one of the group's lines in the display language into sMessageText, and returns it.
const std::string& messageTextProc(GameState& state, Random& random, FlavourGroup group);

} // namespace tessaloom::game
