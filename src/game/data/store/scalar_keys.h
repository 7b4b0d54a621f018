#pragma once

#include "game/data/state.h"
#include "platform/stores.h"

namespace tessaloom::game {

/// A key of the plain store that holds a number or a text, bound to the field of the same name.
struct ScalarKey {
    using Value = platform::KeyValueStore::Value;

    std::string name;
    std::variant<int*, bool*, std::string*, MissionType*, std::optional<Currency>*> field;
    int least = 0, most = largestAmount; ///< the range of a usable int
    bool survivesReset = false;

    /// The field's value in its stored form.
    Value value() const;
    /// Gives the field a stored value, unless that is of the wrong kind or out of range.
    void take(const Value& stored) const;
    bool isBoundTo(const void* address) const;
};

/// All such keys, always in the same order.
std::vector<ScalarKey> scalarKeys(GameState& state);

/// Settles the loaded values that are usable each by itself, but not together.
void reconcileScalars(GameState& state);

} // namespace tessaloom::game
