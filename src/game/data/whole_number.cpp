/*
 * Parses a text of plain digits into an int.
 */
#include "game/data/whole_number.h"

#include <charconv>

namespace tessaloom::game {

std::optional<int> parseDigits(std::string_view text)
{
    // from_chars alone would accept a minus sign and stop quietly at the first other character.
    if (text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    int value = 0;
    // Fails for an empty text as well as for one too large.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{}) return std::nullopt;
    return value;
}

} // namespace tessaloom::game
