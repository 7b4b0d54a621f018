/*
 * Enters coupon codes on the lobby's coupon page and checks the page that answers them. The first
 * test runs a real game server behind a local HTTP address and therefore waits in real time; the
 * others use the player's own replies, which can be replaced, and count only frames.
 * openCouponPage has to come before submit, which types into the field that is then open.
 */
#include "server_http/http_server.h"
#include "support/prepared_player.h"

#include <gmock/gmock.h>

#include <chrono>

namespace tessaloom::test {
namespace {

const std::string field = "mc_message.nameText";

void openCouponPage(PreparedPlayer& player)
{
    player.openMenu("mc_btn_info");
    player.press(inMenu("btn_coupon"));
}

void submit(PreparedPlayer& player, std::string_view code)
{
    player.type(code);
    player.answer("쿠폰입력", "btn_yes23");
}

/// Replies over a socket take real time. The limit only keeps a broken test from hanging.
void waitInRealTime(Player& player, const std::function<bool()>& condition)
{
    using namespace std::chrono_literals;
    // Each turn also ticks a frame, since the game takes in a reply only while it runs.
    for (const auto limit = std::chrono::steady_clock::now() + 60s; !condition(); player.tick()) {
        ASSERT_LT(std::chrono::steady_clock::now(), limit);
        std::this_thread::sleep_for(1ms);
    }
}

TEST(Coupon, IsRedeemedOverHttpOnceForEachCodeAndAccount)
{
    PreparedPlayer player({.gold = 7});
    const int gold = player.accountNumber("tqGoldNum"), gems = player.accountNumber("tqJewelNum"),
              zizod = player.accountNumber("tqZizodNum");
    // The server opens the database in the player's own folder, so the player quits first and
    // comes back with the new address. The account and its amounts carry over.
    player.quit();
    server::GameServer accounts({.databaseFile = player.folder().file(server::GameServer::databaseName),
                                 .coupons = {"GIFT_1", "GIFT_2"},
                                 .clock = [now = player.now()] { return now; }});
    const server::HttpServer http(accounts);
    player.options().serverUrl = http.url();
    player.restart();
    waitInRealTime(player, [&] { return player.label(".") == "ready"; });
    player.enterLobby();
    const auto verdictOn = [&](std::string_view code) {
        submit(player, code);
        waitInRealTime(player, [&] { return player.dialogPage() != "쿠폰처리중"; });
        return player.dialogPage();
    };

    openCouponPage(player);
    EXPECT_EQ(verdictOn("WRONG"), "없는쿠폰번호");
    player.press("mc_message.btn_yes24");
    EXPECT_EQ(verdictOn("GIFT_1"), "쿠폰아이템받기완료");
    EXPECT_EQ(player.text("txt_gold"), std::to_string(gold + 1000));
    // The new amount is on screen before it is sure to be stored, so storage is waited for.
    waitInRealTime(player, [&] {
        return player.storedNumber("tqGoldNum") == gold + 1000 && player.storedNumber("tqJewelNum") == gems + 50;
    });
    EXPECT_EQ(player.storedNumber("tqZizodNum"), zizod + 50);
    player.press("mc_message.btn_yes27");

    player.press(inMenu("btn_coupon"));
    EXPECT_EQ(verdictOn("GIFT_1"), "사용한쿠폰번호");
    player.back();
    // An account gets one gift only: its own code comes back as used, and a fresh one is refused
    // because a gift was already received.
    EXPECT_EQ(verdictOn("GIFT_2"), "쿠폰아이템받음");
    // GIFT_1 raised three amounts, and the refused codes must add no request of this kind.
    EXPECT_THAT(player.requests("_Proc1"), testing::SizeIs(3));
    player.quit();
}

TEST(Coupon, TheFieldTakesOnlyACodesCharactersAndStartsEmpty)
{
    PreparedPlayer player;
    openCouponPage(player);
    player.tick(10);
    EXPECT_EQ(player.box(field), (clip::Rect{112, 366, 250, 30}));
    player.type("a-Z é_^9&");
    // The hyphen, the space, the accented letter and the ampersand are dropped, while the
    // underscore and the caret stay.
    EXPECT_EQ(player.text(field), "aZ_^9");
    player.back();
    EXPECT_FALSE(player.exists(field));

    player.press(inMenu("btn_coupon"));
    submit(player, "");
    EXPECT_EQ(player.dialogPage(), "없는쿠폰번호");
    // An empty code is turned down on the device, without asking the server.
    EXPECT_THAT(player.requests(), testing::IsEmpty());
}

TEST(Coupon, AnOddRefusalMeansNotFoundAndNoJsonMeansWaiting)
{
    PreparedPlayer player;
    openCouponPage(player);
    player.replies().replace("Coupon", R"({"result":"error"})");
    submit(player, "A");
    player.answer("없는쿠폰번호", "btn_yes24");

    player.replies().replace("Coupon", "<html>");
    submit(player, "A");
    // These frames give the unreadable reply time to arrive; it must not be taken for a refusal.
    player.tick(5);
    EXPECT_EQ(player.dialogPage(), "쿠폰처리중");
}

} // namespace
} // namespace tessaloom::test
