/*
 * Writes secrets through an encrypted store and reads them back through newly opened ones, so that
 * what counts is what reached the folder. Other tests alter the entries and key files behind the
 * store's back, or block its writes. Whatever can't be unsealed must read as missing and not as an
 * error.
 */
#include "desktop/storage/encrypted_store.h"

#include "support/temp_folder.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace tessaloom::desktop {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

struct EncryptedStoreTest : testing::Test {
    EncryptedStore open() const { return EncryptedStore(folder); }

    test::TempFolder temp;
    // Declared after the temporary folder, as it needs its path and must let go of it before it is
    // removed.
    DataFolder folder{temp.path()};
};

TEST_F(EncryptedStoreTest, KeepsAnyBytesOutOfSight)
{
    // The length is given because the text starts with a zero byte, at which it would otherwise
    // end.
    const std::string binary("\0\xff", 2);
    ASSERT_TRUE(open().write("key", "open sesame") && open().write("binary", binary) && open().write("empty", ""));

    EXPECT_EQ(open().read("key"), "open sesame");
    EXPECT_EQ(open().read("binary"), binary);
    EXPECT_EQ(open().read("empty"), "");
    // A missing entry has to differ from an empty one.
    EXPECT_EQ(open().read("other"), std::nullopt);
    for (const auto& file : fs::directory_iterator(temp.path())) {
        // Looks into all files of the folder, so a temporary or spare copy that held the plain
        // text would be found too.
        EXPECT_THAT(temp.read(file.path().filename().string()), Not(HasSubstr("sesame")));
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
}

TEST_F(EncryptedStoreTest, RefusesWhatWasTamperedWithOrSealedUnderAnotherKey)
{
    open().write("key", "open sesame");
    FileStore entries(temp.file("secrets.json"));
    const std::string sealed = std::get<std::string>(*entries.find("key"));
    // The seal is whole but stands under another name. It must not open there, or entries could be
    // swapped for one another.
    entries.put("moved", sealed);
    entries.put("short", sealed.substr(0, 10));
    entries.put("number", 1.0);
    entries.flush();
    for (const char* name : {"moved", "short", "number"}) EXPECT_EQ(open().read(name), std::nullopt) << name;

    // With both copies of the key spoilt the store has to go on with a new one. New entries work,
    // while the old one, sealed under the lost key, reads as missing.
    for (const char* keyFile : {"secrets.key", "secrets-spare.key"}) temp.write(keyFile, "cut short");
    EXPECT_TRUE(open().write("new", "entry"));
    EXPECT_EQ(open().read("new"), "entry");
    EXPECT_EQ(open().read("key"), std::nullopt);
}

TEST_F(EncryptedStoreTest, AFailedWriteCanBeRepeatedAndTellsNoSecret)
{
    EncryptedStore store = open();
    for (const char* obstacle : {"secrets.key.new", "secrets.json.new"}) {
        // A directory under the name of the file to be written makes the write fail, first for the
        // key and then for the entries. The same store object is used throughout, so a failure
        // must not leave it unable to write later.
        fs::create_directory(temp.file(obstacle));
        testing::internal::CaptureStderr();
        EXPECT_FALSE(store.write("key", "open sesame"));
        EXPECT_THAT(testing::internal::GetCapturedStderr(), AllOf(HasSubstr("cannot write"), Not(HasSubstr("sesame"))));
        fs::remove(temp.file(obstacle));
    }
    EXPECT_TRUE(store.write("key", "open sesame"));
    EXPECT_EQ(open().read("key"), "open sesame");
}

} // namespace
} // namespace tessaloom::desktop
