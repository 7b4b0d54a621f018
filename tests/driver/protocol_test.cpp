/*
 * Sends command lines to a driver in the same process and checks the JSON answers. Each test has a
 * fresh driver on its own temporary folder, and state carries over from one line to the next. Some
 * tests look past the protocol, at the driver's clock or its event recorder, to see what a command
 * did.
 */
#include "driver/protocol.h"

#include "driver/driver.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace tessaloom::driver {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

struct ProtocolTest : testing::Test {
    std::string say(const std::string& line) { return answer(driver, line); }

    test::TempFolder folder;
    // The folder is declared first because the driver needs its path and must be destroyed before
    // it.
    Driver driver{{.game = {.dataDir = folder.path()}, .now = "2024-02-28 23:59:59"}};
};

TEST_F(ProtocolTest, RefusesBadCommandsAndGoesOn)
{
    for (const char* line : {"", "dance", "\xff", "tick", "tick -1", "tick 1.5", "tick 99999999999", "tick 1 2", "get",
                             "press nothing.here", "drag .", "drag . nothing", "down 1", "move x 1", "up nan 1",
                             "back now", "focus", "focus maybe", "shot"})
        EXPECT_THAT(say(line), StartsWith(R"({"ok":false,"error":")")) << line;

    // Extra spaces, a trailing carriage return, exponents and negative coordinates are all
    // accepted.
    for (const char* line : {"tick 0", " tick  1 \r", "down -5 1e3", "move 0.5 2", "up 0 0", "type two words", "type",
                             "focus off", "focus on", "back", "press .", "drag . ."})
        EXPECT_EQ(say(line), R"({"ok":true})") << line;
}

TEST_F(ProtocolTest, DescribesClips)
{
    EXPECT_EQ(say("get nothing.here"), R"({"ok":true,"exists":false})");
    EXPECT_THAT(say("get ."),
                StartsWith(R"({"ok":true,"exists":true,"frame":1,"label":"","x":0,"y":0,"visible":true,"box":[)"));
}

TEST_F(ProtocolTest, TheServersClockMovesWithTheTicks)
{
    // Thirty ticks make a second, so 29 leave the clock alone and the next one carries it into a
    // leap day.
    say("tick 29");
    EXPECT_EQ(driver.now(), "2024-02-28 23:59:59");
    say("tick 1");
    EXPECT_EQ(driver.now(), "2024-02-29 00:00:00");
}

TEST_F(ProtocolTest, TellsEachEventOnceAndInOrder)
{
    // This empties the list, so that events from the start of the game do not mix with the two
    // below.
    say("events");
    static_cast<platform::Audio&>(driver.recorder()).play(3, 1);
    static_cast<platform::Device&>(driver.recorder()).quit();
    EXPECT_EQ(say("events"), R"({"ok":true,"events":[{"kind":"sound","value":3},{"kind":"quit","value":""}]})");
    EXPECT_EQ(say("events"), R"({"ok":true,"events":[]})");
}

TEST_F(ProtocolTest, WritesShots)
{
    // The name has a space, so the command must take the rest of its line as the path.
    EXPECT_EQ(say("shot " + folder.file("a shot.png")), R"({"ok":true})");
    EXPECT_THAT(folder.read("a shot.png"), StartsWith("\x89PNG"));
    EXPECT_THAT(say("shot " + folder.file("missing/shot.png")), HasSubstr(R"("ok":false)"));
}

TEST(Driver, RefusesOptionsThatItCannotUse)
{
    const test::TempFolder folder;
    // The year 2025 has no 29 February, numbers need their leading zeros, and hours end at 23.
    for (const char* now : {"noon", "2025-02-29 12:00:00", "2025-3-1 1:2:3", "2025-03-01 24:00:00"})
        EXPECT_THROW(Driver({.game = {.dataDir = folder.path()}, .now = now}), std::runtime_error) << now;
    EXPECT_THROW(Driver({.game = {.dataDir = folder.path(), .serverUrl = "ftp://a"}}), std::runtime_error);
}

} // namespace
} // namespace tessaloom::driver
