/*
 * Stores values in a file, damages or removes that file in various ways, and checks what a newly
 * opened store makes of it. A flush also leaves a good copy, from which opening restores a store
 * that is lost, emptied or unreadable. Fresh means that no earlier data was there, so damage must
 * not pass for it.
 */
#include "desktop/storage/file_store.h"

#include "support/temp_folder.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

#include <sys/resource.h>

namespace tessaloom::desktop {
namespace {

using testing::HasSubstr;
using testing::Pointee;
using Texts = std::vector<std::string>;
using Value = FileStore::Value;

/// Lets no file grow beyond a few bytes while it lives.
class FullDisk {
public:
    // A write beyond the limit raises a signal that would end the process. Ignoring it makes the
    // write fail with an error instead, as on a full disk.
    FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &_limit);
        // Lowers only the soft limit. The hard one stays as it was, so the destructor may raise
        // the soft limit again without special rights.
        const rlimit tiny{4, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    void (*_handler)(int);
    rlimit _limit{};
};

struct FileStoreTest : testing::Test {
    FileStore open() const { return FileStore(folder.file("store")); }
    void saveGold(double gold) const
    {
        FileStore store = open();
        store.put("gold", gold);
        ASSERT_TRUE(store.flush());
    }

    test::TempFolder folder;
    // Nothing, an object cut short, two valid documents that are not objects, zero bytes, and
    // nesting deep enough to exhaust the stack of a parser that recurses without a limit.
    const Texts damage{"", "{\"gold\": 1", "[]", "null", std::string(64, '\0'), std::string(100'000, '[')};
};

TEST_F(FileStoreTest, KeepsWhatWasFlushedWithItsKind)
{
    const FileStore::Values values{
        {"whole", 3000.0}, {"part", 0.5}, {"huge", 1e300}, {"text", "드림 \"7\"\n"}, {"list", Texts{"1", ""}}};
    FileStore store = open();
    for (const auto& [key, value] : values) store.put(key, value);
    store.put("erased", 1.0);
    // Not valid UTF-8. What becomes of it isn't checked, but it must not keep the other values
    // from being stored.
    store.put("bytes", "\xff");
    store.flush();
    store.erase("erased");
    store.flush();
    store.put("unflushed", 1.0);

    const FileStore reopened = open();
    EXPECT_FALSE(reopened.isFresh());
    for (const auto& [key, value] : values) EXPECT_THAT(reopened.find(key), Pointee(value)) << key;
    EXPECT_EQ(reopened.find("erased"), nullptr);
    EXPECT_EQ(reopened.find("unflushed"), nullptr);
    // Whole numbers are written without a decimal point, and the line ends without a comma because
    // this key comes last.
    EXPECT_THAT(folder.read("store"), HasSubstr("\"whole\": 3000\n"));
}

TEST_F(FileStoreTest, AFlushThatChangesNothingWritesNothing)
{
    EXPECT_TRUE(open().flush());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

    // Written without the blank that a flush puts after the colon, so a rewrite would show even
    // with the same value.
    folder.write("store", R"({"gold":5})");
    FileStore store = open();
    // Changed and changed back: the flush has to compare the values with the stored ones, not just
    // note that something was put.
    store.put("gold", 6.0);
    store.put("gold", 5.0);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(folder.read("store"), R"({"gold":5})");
}

TEST_F(FileStoreTest, ValuesOfOtherKindsAreMissingButTheStoreIsNotFresh)
{
    folder.write("store", R"({"a": null, "b": true, "c": {}, "d": ["1", 2]})");
    const FileStore store = open();
    EXPECT_FALSE(store.isFresh());
    // A list holding one element of another kind is missing as a whole, not shortened.
    for (const char* key : {"a", "b", "c", "d"}) EXPECT_EQ(store.find(key), nullptr) << key;
}

TEST_F(FileStoreTest, AStoreThatWasRemovedOrEmptiedGoesOnFromItsGoodCopy)
{
    double gold = 0;
    for (const bool isRemoved : {true, false}) {
        // The amount grows with each round, so a good copy left over from the round before can't
        // satisfy the check.
        saveGold(++gold);
        if (isRemoved)
            std::filesystem::remove(folder.file("store"));
        else
            folder.write("store", "{}");
        const FileStore store = open();
        EXPECT_FALSE(store.isFresh());
        EXPECT_THAT(store.find("gold"), Pointee(Value(gold)));
        // Nothing was flushed since the loss, so opening alone has put the file back.
        EXPECT_THAT(folder.read("store"), HasSubstr("\"gold\": "));
    }
}

TEST_F(FileStoreTest, AStoreWithNoKeysIsFreshWhenItsGoodCopyHasNoneEither)
{
    for (const char* copy : {"", "{}", "{", "[1]"}) {
        std::filesystem::remove(folder.file("store"));
        // The empty text stands for no good copy at all; the others are an empty one and two that
        // can't be used.
        if (*copy) folder.write("store.good", copy);
        EXPECT_TRUE(open().isFresh()) << copy;
        folder.write("store", "{}");
        EXPECT_TRUE(open().isFresh()) << copy;
        EXPECT_EQ(open().find("gold"), nullptr);
    }
}

TEST_F(FileStoreTest, DamageFallsBackToTheLastFlush)
{
    double gold = 0;
    for (const std::string& bytes : damage) {
        saveGold(++gold);
        folder.write("store", bytes);
        const FileStore store = open();
        EXPECT_FALSE(store.isFresh());
        EXPECT_THAT(store.find("gold"), Pointee(Value(gold)));
        EXPECT_THAT(folder.read("store"), HasSubstr("\"gold\": "));
    }
}

TEST_F(FileStoreTest, DamageWithNoGoodCopyIsSetAsideAndNeverFresh)
{
    // Leaves nothing to fall back on, since the good copy is unreadable too.
    folder.write("store.good", "{");
    for (const std::string& bytes : damage) {
        folder.write("store", bytes);
        EXPECT_TRUE(open().flush());
        // Opened a second time, after the damaged file was set aside, the store must still not
        // take itself for new.
        EXPECT_FALSE(open().isFresh());
    }
    saveGold(5);
    EXPECT_THAT(open().find("gold"), Pointee(Value(5.0)));
    // Damaged files are numbered, so a later one doesn't overwrite those kept before it.
    EXPECT_EQ(folder.read("store.damaged2"), damage[1]);
    EXPECT_EQ(folder.read("store.damaged3"), damage[2]);
}

TEST_F(FileStoreTest, AFullDiskLeavesTheOldStoreAndALaterFlushCatchesUp)
{
    saveGold(5);
    FileStore store = open();
    store.put("gold", 6.0);
    // The temporary lives until the end of the whole expression, so the limit holds during the
    // flush and is lifted before anything else is written.
    const bool flushed = (FullDisk(), store.flush());
    EXPECT_FALSE(flushed);
    EXPECT_THAT(open().find("gold"), Pointee(Value(5.0)));

    // No value is put again: the failed flush has to keep the change pending.
    EXPECT_TRUE(store.flush());
    EXPECT_THAT(open().find("gold"), Pointee(Value(6.0)));
}

} // namespace
} // namespace tessaloom::desktop
