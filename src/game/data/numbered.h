#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <type_traits>

namespace tessaloom::game {

/// What picks one member of a family: a number from 1, or an enumerator whose value is such a number.
template <class T>
concept MemberNumber = std::integral<T> || std::is_enum_v<T>;

/// A family of N members numbered from 1. A number outside the family throws std::out_of_range.
template <class T, int N>
struct Numbered {
    std::array<T, N> members{};

    static constexpr int size() { return N; }
    static constexpr bool has(int number) { return number >= 1 && number <= N; }

    constexpr T& operator[](MemberNumber auto number) { return members.at(static_cast<std::size_t>(number) - 1); }
    constexpr const T& operator[](MemberNumber auto number) const
    {
        return members.at(static_cast<std::size_t>(number) - 1);
    }

    constexpr auto begin() { return members.begin(); }
    constexpr auto end() { return members.end(); }
    constexpr auto begin() const { return members.begin(); }
    constexpr auto end() const { return members.end(); }

    bool operator==(const Numbered&) const = default;
};

/// The number that an enumerator stands for, as frames, instance names and requests spell it.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr int numberOf(Enum value)
{
    return static_cast<int>(value);
}

/// The enumerators 1 to N, in order.
template <class Enum, int N>
constexpr std::array<Enum, N> enumerators()
{
    std::array<Enum, N> all{};
    for (int number = 1; Enum & value : all) value = static_cast<Enum>(number++);
    return all;
}

} // namespace tessaloom::game
