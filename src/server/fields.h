#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace tessaloom::server {

/// Thrown to turn a request down. Whatever the request has changed so far is undone.
struct Refusal {
    std::string message;
};

/// The bounds of every amount and total. The game believes no number beyond them, and could not load such an account.
constexpr int greatestNumber = 1'000'000'000;
constexpr int leastNumber = -greatestNumber;

/// The fields of a request. Whatever is malformed, missing or out of range throws a Refusal.
class Fields {
public:
    explicit Fields(std::string_view form);

    const std::string& text(std::string_view name) const;
    int number(std::string_view name, int least, int greatest) const;
    /// Insists that a field is there, although its value is of no use to the server.
    void require(std::string_view name) const;
    /// Insists that a field has the one value it may have.
    void require(std::string_view name, std::string_view value) const;

private:
    std::map<std::string, std::string, std::less<>> _values;
};

} // namespace tessaloom::server
