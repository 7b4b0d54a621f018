#pragma once

#include <compare>
#include <optional>
#include <string_view>

namespace tessaloom::game {

/// A version x.y.z, ranked by its three numbers.
struct VersionNumber {
    int x = 0, y = 0, z = 0;

    /// Nothing for a text that is not three numbers joined by dots.
    static std::optional<VersionNumber> parse(std::string_view text);

    auto operator<=>(const VersionNumber&) const = default;
};

/// Whether both versions are known and the installed one is the lower.
constexpr bool isOutdated(const std::optional<VersionNumber>& installed, const std::optional<VersionNumber>& newest)
{
    return installed && newest && *installed < *newest;
}

} // namespace tessaloom::game
