#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tessaloom::platform {

/// A read-only view of a JSON value. Asking for what is not there gives null, never an error.
class Json {
public:
    Json() = default;
    /// The value that a text holds; null when it is not JSON.
    static Json parse(std::string_view text);

    bool isNull() const;
    bool isList() const;
    /// The length of a list; 0 for anything else.
    std::size_t size() const;
    Json field(std::string_view name) const;
    Json element(std::size_t index) const;

    /// A whole number that fits an int, given as a number or as decimal text.
    std::optional<int> number() const;
    /// A text as it is, any other value written out, and null as the empty text.
    std::string text() const;

private:
    struct Value;
    std::shared_ptr<const Value> _value;
};

} // namespace tessaloom::platform
