/*
 * Checks that a data folder is created on demand and held by one owner at a time, and that
 * achievements stored in it are found by a later object.
 */
#include "desktop/storage/data_folder.h"

#include "desktop/storage/local_game_services.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace tessaloom::desktop {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DataFolder, IsMadeWhenMissingAndServesOneCopyAtATime)
{
    const test::TempFolder parent;
    // Makes a folder object and drops it at once, so a successful call leaves nothing held.
    const auto open = [&] { DataFolder(parent.file("new/folder")); };
    {
        const DataFolder first(parent.file("new/folder"));
        EXPECT_THAT(open, ThrowsMessage<std::runtime_error>(HasSubstr("another running copy")));
    }
    // The first holder went with its block, which must have released the folder.
    EXPECT_NO_THROW(open());
}

TEST(DataFolder, SaysWhenItCannotBeWritten)
{
    const test::TempFolder parent;
    parent.write("file", "");
    // A plain file in the folder's place, a path below that file, and no path at all. The braces
    // matter: with parentheses the statement would declare a variable called path.
    for (const std::string& path : {parent.file("file"), parent.file("file/below"), std::string()})
        EXPECT_THAT([&] { DataFolder{path}; }, ThrowsMessage<std::runtime_error>(HasSubstr("cannot write"))) << path;
}

TEST(LocalGameServices, RemembersAchievementsAcrossRuns)
{
    const test::TempFolder temp;
    const DataFolder folder(temp.path());
    // This object is gone by the end of the line, so the next one can know of the achievement only
    // from the folder.
    LocalGameServices(folder).unlockAchievement("fire1");

    const LocalGameServices later(folder);
    EXPECT_TRUE(later.isUnlocked("fire1"));
    EXPECT_FALSE(later.isUnlocked("fire2"));
}

} // namespace
} // namespace tessaloom::desktop
