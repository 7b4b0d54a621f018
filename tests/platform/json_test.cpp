/*
 * Exercises a JSON reader that answers malformed text and absent parts with null, and unsuitable
 * numbers with no value, so that lookups can be chained without a check at each step.
 */
#include "platform/json.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessaloom::platform {
namespace {

TEST(Json, APartOutlivesItsDocumentAndWhatIsMissingIsNull)
{
    // The whole document is a temporary that is gone after this statement, so the part has to keep
    // its own data alive.
    const Json list = Json::parse(R"({"list": [{"name": "보석"}, null, [1, true]]})").field("list");

    EXPECT_TRUE(list.isList());
    EXPECT_EQ(list.size(), 3U);
    EXPECT_EQ(list.element(0).field("name").text(), "보석");
    EXPECT_EQ(list.element(2).text(), "[1,true]");
    for (const Json& missing : {list.element(1), list.element(3), list.field("name"), list.element(0).element(0),
                                list.element(0).field("age").field("years")}) {
        EXPECT_TRUE(missing.isNull());
        EXPECT_EQ(missing.text(), "");
    }
}

TEST(Json, OnlyWholeNumbersThatFitAnIntAreNumbers)
{
    // A number may also come as a string, and an exponent is fine if the value is whole.
    const std::vector<std::pair<std::string, int>> numbers = {
        {"7", 7}, {R"("-12")", -12}, {R"("007")", 7}, {"3.0", 3}, {"1e3", 1000}, {"2147483647", 2147483647}};
    for (const auto& [text, number] : numbers) EXPECT_EQ(Json::parse(text).number(), number) << text;

    // 2147483648 is one more than the largest int, and 18446744073709551615 would turn into -1 if
    // cut down to 32 bits.
    for (const char* text :
         {"2147483648", "18446744073709551615", "1.5", "1e300", R"("")", R"("4x")", "true", "[1]", "null"})
        EXPECT_EQ(Json::parse(text).number(), std::nullopt) << text;
}

TEST(Json, ABadlyEncodedCharacterSpoilsOnlyItself)
{
    // In the fifth case the first surrogate stands alone and is replaced, while the next two still
    // pair up. In the last the backslash itself is escaped, so the rest is ordinary text.
    const std::pair<std::string, std::string> cases[] = {{"a\xffz", "a\ufffdz"},
                                                         {"보\xec\x84", "보\ufffd"},
                                                         {R"(\ud800z)", "\ufffdz"},
                                                         {R"(\uDC00\ud800)", "\ufffd\ufffd"},
                                                         {R"(\ud800\ud83d\ude00)", "\ufffd😀"},
                                                         {R"(\\ud800)", R"(\ud800)"}};
    for (const auto& [written, read] : cases)
        EXPECT_EQ(Json::parse("[\"" + written + "\", 1]").element(0).text(), read);
}

TEST(Json, HostileTextIsNull)
{
    // Nesting this deep would exhaust the stack of a parser that recurses without a limit.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text :
         std::vector<std::string>{"", "{", "<html>", "[1] 2", "\xff\xfe", R"("\ud8)", "\"\\", "1e999", deep})
        EXPECT_TRUE(Json::parse(text).isNull()) << text.substr(0, 20);
}

} // namespace
} // namespace tessaloom::platform
