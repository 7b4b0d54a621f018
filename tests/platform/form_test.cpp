/*
 * Checks form encoding and decoding against fixed strings and against each other, including text
 * that must be refused.
 */
#include "platform/form.h"

#include <gtest/gtest.h>

namespace tessaloom::platform {
namespace {

TEST(Form, IsWrittenAndReadAsBrowsersDo)
{
    EXPECT_EQ(encodeForm({{"a", "1 & 2"}, {"b", ""}, {"c", "-3"}}), "a=1%20%26%202&b=&c=-3");
    // A + is read as a space although %20 is written, and only the first = splits a field.
    EXPECT_EQ(decodeForm("a=1+2%3d&b=x=y"), (Form{{"a", "1 2="}, {"b", "x=y"}}));
}

TEST(Form, EveryByteSurvivesTheRoundTrip)
{
    // These include &, =, + and %, which would split or alter a field if left unescaped.
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
    const Form form = {{bytes, bytes}, {"next", ""}};

    EXPECT_EQ(decodeForm(encodeForm(form)), form);
}

TEST(Form, MalformedTextIsRefused)
{
    for (const char* text : {"a", "a=1&&b=2", "a=%", "a=%4", "a=%4g", "%-1=a"}) EXPECT_FALSE(decodeForm(text)) << text;
}

} // namespace
} // namespace tessaloom::platform
