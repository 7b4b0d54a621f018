#pragma once

namespace tessaloom::game {

/// The lowest and the highest damage of one hit; both ends can come up.
struct DamageRange {
    int min = 0, max = 0;

    bool operator==(const DamageRange&) const = default;
};

} // namespace tessaloom::game
