/*
 * Parses a version text by cutting it at its first and last dot.
 */
#include "game/data/version_number.h"

#include "game/data/whole_number.h"

namespace tessaloom::game {

std::optional<VersionNumber> VersionNumber::parse(std::string_view text)
{
    const auto firstDot = text.find('.');
    const auto lastDot = text.rfind('.');
    if (firstDot == lastDot) return std::nullopt;

    const auto x = parseDigits(text.substr(0, firstDot));
    const auto y = parseDigits(text.substr(firstDot + 1, lastDot - firstDot - 1));
    const auto z = parseDigits(text.substr(lastDot + 1));
    if (!x || !y || !z) return std::nullopt;
    return VersionNumber{*x, *y, *z};
}

} // namespace tessaloom::game
