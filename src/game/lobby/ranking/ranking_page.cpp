/*
 * Fetches the ranking when its menu page has opened, fills the board with it and lets the board be
 * dragged. The frame of `mc_rankingclip` carries the state: loading leads to waiting, where the
 * request is sent, and a good reply leads to the list. Closing or leaving the page sets it to
 * idle.
 */
#include "game/lobby/ranking/ranking_page.h"

#include "game/lobby/player_texts.h"
#include "game/lobby/ranking/ranking_layout.h"

namespace tessaloom::game {
namespace {

void listenerSet(Game& game, Clip& board)
{
    clip::Stage& stage = game.screen.stage;
    board.onPress([&stage, &board] {
        // The rectangle gives the range of the board's position: x stays 0 and y runs from -450 to
        // 0. The release is heard on the root, so a drag also ends when the finger has left the
        // board.
        stage.startDrag(board, {0, -rankingLayout::scrollRange, 0, rankingLayout::scrollRange});
    });
    game.root().onRelease([&stage] { stage.stopDrag(); });
}

/// The board's own listener, and a drag under way, go when the board does.
void listenerRemove(Game& game)
{
    game.root().onRelease({});
}

void rankingView(Game& game, Clip& board, const Json& entries)
{
    for (int row = 0; row < rankingLayout::rowCount; ++row) {
        const Json entry = entries.element(static_cast<std::size_t>(row));
        // A row without an entry keeps the empty texts and the hidden marker it was made with.
        if (entry.field("uid").isNull()) continue;
        const auto sent = [&entry](std::string_view field) { return entry.field(field).text(); };
        board.child("txt_id", row).setText(playerTag(sent("userid"), sent("uid")));
        board.child("txt_score", row)
            .setText(recordText(sent("tqGameAroundNum"), sent("tqGameWinNum"), sent("tqGameLoseNum"), game.language()));
        board.child("mc_own", row).setVisible(entry.field("uid").number() == game.state.account.tqMyGameNum);
    }
}

/// Every opening makes the panel afresh and closing idles it, so a reply only ever fills the list that asked for it.
void tessaloomRankingLoad(Game& game, Clip& panel)
{
    game.server.post("/tessaloom/Rank/", {}, panel.whileAlive([&game, &panel](const Json& reply) {
        // A reply that comes after `leave` finds the panel idle and is dropped. After a refused
        // one the panel stays at `Waiting`.
        if (!isOk(reply) || !reply.field("rank").isList() || panel.frame() != numberOf(RankingFrame::Waiting)) return;
        // The board is only on the `List` frame, so the panel must go there before the child is
        // looked up.
        panel.gotoAndStop(numberOf(RankingFrame::List));
        Clip& board = panel["mc_rankingdata"];
        listenerSet(game, board);
        rankingView(game, board, reply.field("rank"));
    }));
}

void startLoading(Game& game)
{
    Clip& panel = game.menu["mc_rankingclip"];
    panel.onFrame(numberOf(RankingFrame::Waiting), [&game, &panel] { tessaloomRankingLoad(game, panel); });
    panel.gotoAndPlay(numberOf(RankingFrame::Loading));
}

void leave(Game& game)
{
    Clip* panel = game.menu.panel().find("mc_rankingclip");
    if (!panel) return;
    if (panel->frame() == numberOf(RankingFrame::List)) listenerRemove(game);
    panel->gotoAndStop(numberOf(RankingFrame::Idle));
}

} // namespace

void installRankingPage(Game& game)
{
    game.menu.setHandlers(MenuType::Ranking, {.onOpened = [&game] { startLoading(game); },
                                              .onClose = [&game](ClosedBy) { leave(game); },
                                              .onLeave = [&game] { leave(game); }});
}

} // namespace tessaloom::game
