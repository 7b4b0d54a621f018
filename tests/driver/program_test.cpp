/*
 * Runs the real driver program through the shell and compares its output, its errors and its exit
 * status. Every run works inside a temporary folder, where the input is written first and the
 * output is read afterwards.
 */
#include "support/temp_folder.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace tessaloom::driver {
namespace {

using testing::MatchesRegex;

struct DriveProgramTest : testing::Test {
    /// Runs the program with no display, and says whether it succeeded.
    bool run(const std::string& options, std::string_view input = {})
    {
        folder.write("in", input);
        const std::string command = "cd '" + folder.path() + "' && env -u DISPLAY -u WAYLAND_DISPLAY '" +
                                    TESSALOOM_DRIVE_PROGRAM + "' " + options + " <in >out 2>errors";
        // Only an exit status of zero counts as success.
        return std::system(command.c_str()) == 0;
    }

    test::TempFolder folder;
};

TEST_F(DriveProgramTest, AnswersEveryLineAndEndsWithItsInput)
{
    // The bad second line gets an error but neither ends the run nor spoils its status, and the
    // last line counts without a newline.
    EXPECT_TRUE(run("--data-dir data --language ja --seed 7 --now '2025-01-02 03:04:05'",
                    "tick 300\nnonsense\npress mc_inittutorial.btn_ok\nevents"));
    EXPECT_EQ(folder.read("out"), R"({"ok":true}
{"ok":false,"error":"unknown command \"nonsense\""}
{"ok":true}
{"ok":true,"events":[{"kind":"request","value":"/tessaloom/make_id/","form":"userGameName=tessaloom&language=ja"}]}
)");
    EXPECT_EQ(folder.read("errors"), "");
}

TEST_F(DriveProgramTest, BadOptionsGetOneLine)
{
    // In the last case, "in" is the input file that run() writes, so no folder can be made below
    // it.
    for (const char* options : {"--data-dir data --colour", "--data-dir data --seed x", "--data-dir data --now noon",
                                "--data-dir data --server nowhere", "--data-dir in/below"}) {
        EXPECT_FALSE(run(options)) << options;
        EXPECT_THAT(folder.read("errors"), MatchesRegex("tessaloom-drive: [^\n]+\n")) << options;
    }
}

} // namespace
} // namespace tessaloom::driver
