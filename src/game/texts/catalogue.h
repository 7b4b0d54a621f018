#pragma once

#include "game/data/language.h"

#include <vector>

namespace tessaloom::game {

/// The markup text of a key such as "17_3". The further blocks of a clip with several are "67.2", "67.3" and so on.
/// An unknown key throws std::logic_error.
const Localized& languageText(std::string_view key);

std::vector<std::string_view> allTextKeys();

} // namespace tessaloom::game
