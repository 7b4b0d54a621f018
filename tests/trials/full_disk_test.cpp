/*
 * Lets the game start and buy an item while its disk has little or no room, then makes room,
 * starts it again and looks at what was kept. SmallDisk causes the shortage, by a small mounted
 * disk or by a limit on file size, and the test fills and frees it while the game is stopped. The
 * player must have quit before SmallDisk is made, because its files are copied across at that
 * point.
 */
#include "support/prepared_player.h"
#include "support/trial_scale.h"

#include <gmock/gmock.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <random>

namespace tessaloom::test {
namespace {

/// Puts a folder on a small disk of its own. Where mounting is not allowed, a limit on the size of files stands in.
class SmallDisk {
public:
    explicit SmallDisk(const TempFolder& folder) : _folder(folder)
    {
        // A mount hides what the folder held, so the files are read into memory before it and
        // written back after it.
        std::map<std::string, std::string> files;
        for (const auto& file : std::filesystem::directory_iterator(folder.path()))
            files[file.path().filename()] = folder.read(file.path().filename().string());
        // Mounts that only this process sees go with it, however it ends.
        _isMounted = ::unshare(CLONE_NEWNS) == 0 && ::mount("none", "/", "", MS_REC | MS_PRIVATE, nullptr) == 0 &&
                     ::mount("tmpfs", folder.path().c_str(), "tmpfs", 0, ("size=" + std::to_string(size)).c_str()) == 0;
        for (const auto& [name, bytes] : files) folder.write(name, bytes);
        ::getrlimit(RLIMIT_FSIZE, &_usualLimit);
        // A write past the size limit raises SIGXFSZ, which by default ends the process. Ignored,
        // it lets the write fail with an error that the game can meet.
        std::signal(SIGXFSZ, SIG_IGN);
    }

    // The usual limit comes back first, as it holds for the whole process and would outlast this
    // object. MNT_DETACH takes the disk away even if a file on it is still open.
    ~SmallDisk()
    {
        makeRoom();
        if (_isMounted) ::umount2(_folder.path().c_str(), MNT_DETACH);
    }

    bool isMounted() const { return _isMounted; }

    void fillUpTo(std::size_t freeBytes) const
    {
        if (_isMounted) {
            const std::size_t room = std::filesystem::space(_folder.path()).available;
            // With 1,000,000 bytes available and 32,000 to be left, the ballast takes 968,000. If
            // there is less room than asked for, it is empty.
            _folder.write("ballast", std::string(room - std::min(room, freeBytes), 'x'));
        } else {
            // This caps each file by itself, not their sum. Only the soft limit is lowered, so
            // makeRoom may raise it again without special rights.
            const rlimit limit{freeBytes, _usualLimit.rlim_max};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
    }

    void makeRoom() const
    {
        ::setrlimit(RLIMIT_FSIZE, &_usualLimit);
        std::filesystem::remove(_folder.file("ballast"));
    }

private:
    static constexpr std::size_t size = 1 << 20;

    // The folder must outlive this object, whose destructor still uses it.
    const TempFolder& _folder;
    rlimit _usualLimit{};
    bool _isMounted = false;
};

TEST(FullDiskTrial, TheGameStartsAndKeepsItsAccountAndItsLastSave)
{
    PreparedPlayer player({.gold = 1'000'000, .store = [](auto& store) { store.put("tqGameItemNum1", 4.0); }});
    const std::string key = player.secret("tqMySkey");
    player.quit();
    const SmallDisk disk(player.folder());
    RecordProperty("disk", disk.isMounted() ? "tmpfs" : "file size limit");

    std::mt19937 random(5);
    for (int round = 0; round < 3 * trialScale() && !HasFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        constexpr int price = 140;
        const int items = player.storedNumber("tqGameItemNum1"), gold = player.storedNumber("tqGoldNum");
        // Without its last-play time, the start has something to save.
        player.setStored("tqLocalGameLastTime", "");
        // Rounds 0, 3, 6 and so on leave no room at all; the others leave up to 32,767 bytes, so
        // that writes fail at different points.
        disk.fillUpTo(round % 3 == 0 ? 0 : random() % 32'768);
        player.restart();
        player.enterLobby();
        player.openMenu("mc_btn_shop");
        player.press(inMenu("mc_shopclip.btn_itembuy"));
        player.answer("아이템구입", "btn_yes1");
        player.tick(30);
        player.quit();

        disk.makeRoom();
        player.restart();
        player.enterLobby();
        EXPECT_EQ(player.secret("tqMySkey"), key);
        EXPECT_THAT(player.storedNumber("tqGameItemNum1"), testing::AnyOf(items, items + 1));
        // The purchase may have been kept or not, but nothing in between will do: from 1,000,000
        // gold, only 1,000,000 or 999,860 passes.
        EXPECT_THAT(player.storedNumber("tqGoldNum"), testing::AnyOf(gold, gold - price));
        player.quit();
    }
}

} // namespace
} // namespace tessaloom::test
