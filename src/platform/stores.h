#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tessaloom::platform {

/// The app's plain key-value store. Changes stay in memory until a flush writes all of them.
class KeyValueStore {
public:
    using Value = std::variant<double, std::string, std::vector<std::string>>;

    virtual ~KeyValueStore() = default;

    /// Whether the device held nothing at all when the store was opened. A damaged store is never fresh.
    virtual bool isFresh() const = 0;
    /// The value under a key, or null when it is missing or of no kind that the store keeps.
    virtual const Value* find(std::string_view key) const = 0;
    virtual void put(std::string_view key, Value value) = 0;
    virtual void erase(std::string_view key) = 0;
    /// Writes the whole store if anything changed, and says whether the device now holds it.
    virtual bool flush() = 0;
};

/// The device's encrypted store of named byte blocks. A write reaches the device at once.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    virtual std::optional<std::string> read(std::string_view name) const = 0;
    virtual bool write(std::string_view name, std::string_view bytes) = 0;
};

} // namespace tessaloom::platform
