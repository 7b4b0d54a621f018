/*
 * Feeds the ranking page chosen server replies and checks what its board shows, how far it can be
 * dragged, and that bad or late replies leave it as it was. The helpers build the JSON and open
 * the page; openList() also waits until the list is up. The tests tell the state of the page by
 * the frame its panel rests on: idle, waiting or list.
 */
#include "support/prepared_player.h"

#include <gmock/gmock.h>

namespace tessaloom::test {
namespace {

// The board's path is built from the panel's, so the panel has to stay first in this declaration.
const std::string panel = inMenu("mc_rankingclip"), board = panel + ".mc_rankingdata";
constexpr int idleFrame = 1, waitingFrame = 14, listFrame = 15;

std::string entry(int uid)
{
    // The wins are sent as a string and the other counts as numbers, so a row reads "7승" only if
    // both forms are accepted.
    return R"({"uid":)" + std::to_string(uid) +
           R"(,"userid":"Ann","tqGameAroundNum":12,"tqGameWinNum":"7","tqGameLoseNum":5})";
}

std::string listOf(const std::string& entries)
{
    return R"({"result":"ok","rank":[)" + entries + "]}";
}

void openList(PreparedPlayer& player, const std::string& reply)
{
    // The reply has to be in place before the page opens, because opening it sends the request.
    player.replies().replace("Rank", reply);
    player.openMenu("mc_btn_rank");
    player.waitFor(panel, listFrame);
}

TEST(Ranking, ListsThirtyPlayersOnABoardThatIsDraggedWithinBounds)
{
    // 45 entries, more than the board lists. The second has no uid: it leaves its row blank but
    // still takes it up, which is why row 29, counted from 0, shows uid 30 and not 31.
    std::string entries = entry(1) + R"(,{"userid":"Nobody"})";
    for (int uid = 3; uid <= 45; ++uid) entries += "," + entry(uid);
    PreparedPlayer player({.device = {.language = "ko"}});
    openList(player, listOf(entries));
    EXPECT_EQ(player.text(board + ".txt_score0"), "12전 7승 5패");
    EXPECT_EQ(player.text(board + ".txt_id1"), "");
    EXPECT_EQ(player.text(board + ".txt_id29"), "Ann30");

    player.touchDown({240, 600});
    // The finger goes down 190 from where it was set, but the board already rests at its upper
    // bound of 0.
    player.touchMove({300, 790});
    EXPECT_EQ(player.y(board), 0);
    player.touchMove({10, 20});
    EXPECT_EQ(player.x(board), 0);
    // The finger is now 580 above its starting point; the board stops at -450, where the last row
    // still ends inside the panel.
    EXPECT_EQ(player.y(board), -450);
    EXPECT_LE(player.box(board + ".txt_id29").bottom(), player.box(panel).bottom());
    // The release moves the board as well. The offset is taken from the point of touchDown, 500 -
    // 600 = -100, and not added to the bounded -450. The move that follows has no finger down and
    // changes nothing.
    player.touchUp({2, 500});
    player.touchMove({240, 300});
    EXPECT_EQ(player.y(board), -100);
}

TEST(Ranking, WhateverTheServerSendsIsOneShortLine)
{
    std::string endless;
    for (int i = 0; i < 50'000; ++i) endless += "한";
    const std::string hostile[] = {'"' + endless + '"',
                                   R"("a\nb\r\u0000c")",
                                   R"("[[x]]{icons/gem: }%s")",
                                   R"({"a":[1,{"b":null}]})",
                                   "1e300",
                                   "null",
                                   "true"};
    // Three entries that are not objects take rows 0 to 2, so the seven hostile values land in
    // rows 3 to 9 and the loop below covers all ten.
    std::string entries = "7,null,[]";
    for (const std::string& value : hostile) {
        entries += ",{";
        for (const char* field : {"uid", "userid", "tqGameAroundNum", "tqGameWinNum"})
            entries += '"' + std::string(field) + "\":" + value + ",";
        // Overwrites the comma left behind the last field, which closes the object.
        entries.back() = '}';
    }
    PreparedPlayer player;
    openList(player, listOf(entries));
    for (int row = 0; row < 10; ++row)
        for (const char* field : {".txt_id", ".txt_score"}) {
            const std::string shown = player.text(board + field + std::to_string(row));
            EXPECT_LT(shown.size(), 200);
            // The length is passed because the set contains a NUL, at which a plain literal would
            // end.
            EXPECT_EQ(shown.find_first_of(std::string("\n\r\0", 3)), std::string::npos);
        }
    // The cut falls between characters: a whole "한", three bytes in UTF-8, stands before the
    // ellipsis.
    EXPECT_THAT(player.text(board + ".txt_id3"), testing::EndsWith("한…"));
    // Text that looks like markup or a format has to appear literally.
    EXPECT_THAT(player.text(board + ".txt_id5"), testing::StartsWith("[[x]]{icons/gem: }%s"));
    player.tick(10);
    player.shot(player.folder().file("ranking.png"));
}

TEST(Ranking, ABadReplyLeavesItLoading)
{
    PreparedPlayer player;
    // Not JSON, a reported error, and an "ok" whose string holds a byte that is not valid UTF-8.
    // The last is no raw string because it needs the escape for that byte.
    for (const char* reply : {"<html>", R"({"result":"error","rank":[]})", "{\"result\":\"ok\",\"rank\":\"\xff\"}"}) {
        player.replies().replace("Rank", reply);
        player.openMenu("mc_btn_rank");
        player.tick(30);
        EXPECT_EQ(player.frame(panel), waitingFrame);
        // Closes the page so that the next round opens it anew and asks again.
        player.back();
    }
}

TEST(Ranking, ALateReplyChangesNothing)
{
    PreparedPlayer player;
    player.replies().hold("Rank");
    const auto ask = [&] {
        player.openMenu("mc_btn_rank");
        player.waitFor(panel, waitingFrame);
        player.tick();
    };
    const auto deliver = [&] {
        player.replies().release();
        player.tick(2);
    };

    // The page is already closing when the reply arrives, so the panel has to be back on its idle
    // frame instead of jumping to the list.
    ask();
    player.press(inMenu("btn_x4"));
    deliver();
    EXPECT_EQ(player.frame(panel), idleFrame);

    ask();
    // Here another page has taken the place of the ranking, and the reply finds no panel to fill.
    player.openMenu("mc_btn_info");
    deliver();
    EXPECT_FALSE(player.exists(panel));

    ask();
    player.back();
    player.replies().drop("Rank");
    ask();
    deliver();
    EXPECT_EQ(player.frame(panel), waitingFrame);
}

} // namespace
} // namespace tessaloom::test
