#pragma once

#include <optional>
#include <string_view>

namespace tessaloom::game {

/// The value of a text made of decimal digits alone; nothing for any other text, or one too large for an int.
std::optional<int> parseDigits(std::string_view text);

} // namespace tessaloom::game
