/*
 * Checks that a server's database file keeps accounts and spent coupons through a restart, a full
 * disk, a rival server and damage. Building one `ServerRun` after another on the same folder acts
 * as a restart, while two alive at once compete for the file. `FullDisk` changes a limit of the
 * whole process, so it must go as soon as a test needs to write again.
 */
#include "server/client.h"
#include "server/in_process_network.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

namespace tessaloom::test {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

constexpr const char* databaseName = server::GameServer::databaseName;

/// One run of a server whose accounts lie in a folder.
struct ServerRun {
    explicit ServerRun(const TempFolder& folder)
        : game({.databaseFile = folder.file(databaseName), .coupons = {"GIFT"}})
    {
    }

    server::GameServer game;
    server::InProcessNetwork network{game};
    Client client{network};
};

/// Makes every write to a file fail for as long as it lives.
class FullDisk {
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &_limit);
        // Only the soft limit drops to 0. The hard limit stays, so the destructor may raise the
        // soft one again.
        const rlimit nothing = {0, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _onExcess);
    }

private:
    // Runs before the constructor's body, so the signal is already ignored when the limit drops.
    // By default SIGXFSZ would end the process; ignored, the write just fails.
    void (*_onExcess)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit _limit{};
};

TEST(ServerStorage, AccountsAndSpentCouponsOutliveARestartAndKeysAreNotStored)
{
    const TempFolder folder;
    // The temporary server closes at the end of this statement, which frees the file for the next
    // one.
    const Account account = ServerRun(folder).client.makeAccount();
    EXPECT_EQ(ServerRun(folder).client.spendCoupon(account, "GIFT"), "ok");
    EXPECT_THAT(folder.read(databaseName), Not(HasSubstr(account.key)));

    ServerRun run(folder);
    EXPECT_THAT(run.client.record(account).field("regidate").text(),
                testing::MatchesRegex("[0-9]{4}(-[0-9]{2}){2} [0-9]{2}(:[0-9]{2}){2}"));
    // A different account is refused too: a coupon counts as spent for everyone.
    EXPECT_EQ(run.client.spendCoupon(run.client.makeAccount(), "GIFT"), "UseCounpon");
}

TEST(ServerStorage, OnAFullDiskAccountsStillLoadAndAChangeIsRefusedUntilThereIsRoom)
{
    const TempFolder folder;
    const Account account = ServerRun(folder).client.makeAccount();

    std::optional<FullDisk> fullDisk(std::in_place);
    ServerRun run(folder);
    const platform::Json refused = run.client.change(account, gold, 100);
    const platform::Json record = run.client.record(account);
    fullDisk.reset();

    EXPECT_FALSE(isOk(refused));
    EXPECT_EQ(record.field(gold.recordField).number(), 0);
    // 7 and not 107, so nothing of the refused 100 was kept.
    EXPECT_EQ(run.client.change(account, gold, 7).field(gold.totalField).number(), 7);
}

TEST(ServerStorage, AFileThatIsHeldNewerOrDamagedIsRefusedAndLeftAlone)
{
    const TempFolder folder;
    const auto open = [&] { const ServerRun run(folder); };
    open();
    {
        const ServerRun holder(folder);
        EXPECT_THAT(open, ThrowsMessage<std::runtime_error>(HasSubstr("another program")));
    }

    server::Database(folder.file(databaseName)).run("PRAGMA user_version = 99");
    EXPECT_THAT(open, ThrowsMessage<std::runtime_error>(HasSubstr("newer version")));

    const std::string damage(5000, 'x');
    folder.write(databaseName, damage);
    EXPECT_THAT(open, ThrowsMessage<std::runtime_error>(HasSubstr(folder.file(databaseName))));
    EXPECT_EQ(folder.read(databaseName), damage);
}

} // namespace
} // namespace tessaloom::test
