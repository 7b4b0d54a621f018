/*
 * Spoils the JSON body of a reply. Two times in twelve the whole body is cut short or swapped for
 * an odd value; otherwise it is parsed, and spoil walks down at random to one member, which it
 * erases or replaces.
 */
#include "trials/random_input/garbling.h"

#include <nlohmann/json.hpp>

namespace tessaloom::test {
namespace {

using nlohmann::json;

// clang-format off
constexpr const char* oddValues[] = {
    "null", "true", "[]", "{}", "[null]", "[[]]", "[{}]", "0", "1", "-1", "6", "16", "17", "21", "0.5", "1e300",
    "999999999", "-999999999", "1000000000", "2147483647", "-2147483648", "9223372036854775808",
    R"("")", R"("ok")", R"("Exist")", R"("12")", R"("12x")", R"("[[\u0000\n%s\ud55c")", R"("9.9.9")",
    R"("99999999999.1")", R"("0000-00-00 00:00:00")", R"("9999-12-31 23:59:59")", R"("2025-13-45 99:99:99")"};
// clang-format on

void spoil(json& value, game::Random& random)
{
    // Needs at least one member to choose from, which the check for emptiness ensures before each
    // descent.
    auto member = std::next(value.begin(), random.below(static_cast<int>(value.size())));
    // The records hold most of the fields, so the way leads into them more often than not.
    if (value.contains("data") && random.below(3) > 0) member = value.find("data");
    // One time in eight the walk stops at a filled object or array, which is then lost as a whole.
    if (member->is_structured() && !member->empty() && random.below(8) > 0) return spoil(*member, random);
    if (random.below(6) == 0)
        value.erase(member);
    else
        *member = json::parse(random.pick(oddValues));
}

} // namespace

std::string garbled(const std::string& body, game::Random& random)
{
    switch (random.below(12)) {
    // The length drawn is below the full size, so at least one character goes missing.
    case 0: return body.substr(0, static_cast<std::size_t>(random.below(static_cast<int>(body.size()))));
    case 1: return random.pick(oddValues);
    default: break;
    }
    json reply = json::parse(body);
    spoil(reply, random);
    return reply.dump();
}

} // namespace tessaloom::test
