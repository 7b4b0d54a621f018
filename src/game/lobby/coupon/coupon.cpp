/*
 * Takes a coupon's code from the dialog to the server and pays out its gifts. inPutTextSave shows
 * the wait page and posts the code; the reply leads either to payReward or to a page that tells
 * why the code was refused. The reward page appears only when the server has dealt with the Zizod
 * add that payReward sends. Yes on a refusal leads back to the entry page, which takes the
 * keyboard again.
 */
#include "game/lobby/coupon/coupon.h"

namespace tessaloom::game {
namespace {

using enum DialogPage;

DialogPage refusalPage(std::string_view message)
{
    // These strings must match the server's messages letter for letter, odd spelling included. Any
    // other message counts as a code not found.
    if (message == "UseCounpon") return CouponUsed;
    if (message == "Exist Use coupon") return CouponAlreadyReceived;
    return CouponNotFound;
}

void showReward(Game& game)
{
    game.dialog.moveTo(CouponRewarded);
    goldZizodSet(game);
}

void payReward(Game& game)
{
    // The wallet here and the server's are raised by the same amounts, so both must come from
    // couponGifts.
    for (const auto [currency, amount] : couponGifts) {
        game.state.wallet[currency] += amount;
        game.server.tessaloomAdd(currency, amount, "coupondreamadd");
    }
}

void tessaloomCouponCompleteHandler(Game& game, const Json& reply)
{
    if (isOk(reply))
        payReward(game);
    else if (!reply.isNull())
        game.dialog.moveTo(refusalPage(reply.field("message").text()));
}

void tessaloomCoupon(Game& game, const std::string& code)
{
    game.server.post("/Tessaloom/Coupon",
                     {{"uid", std::to_string(game.state.account.tqMyGameNum)}, {"cp", code}, {"lg", "couponuse"}},
                     [&game](const Json& reply) { tessaloomCouponCompleteHandler(game, reply); });
}

void inPutTextSave(Game& game)
{
    const std::string newMyS = game.dialog["nameText"].text().value_or("");
    // An empty field is refused without asking the server. The wait page comes before the post,
    // because showReward is registered for that page.
    game.dialog.moveTo(newMyS.empty() ? CouponNotFound : CouponWait);
    if (!newMyS.empty()) tessaloomCoupon(game, newMyS);
}

/// Gives the field the keyboard, at once and whenever its frame is touched.
void configureLabel(Game& game)
{
    const auto focus = [&game] { game.screen.stage.setFocus(&game.dialog["nameText"]); };
    game.dialog["mc_fieldframe"].onPress(focus);
    focus();
}

} // namespace

void installCoupon(Game& game)
{
    game.dialog.setHandlers(CouponEntry,
                            {.onEnter = [&game] { configureLabel(game); }, .onYes = [&game] { inPutTextSave(game); }});
    for (const DialogPage refusal : {CouponNotFound, CouponUsed, CouponAlreadyReceived})
        game.dialog.setHandlers(refusal, {.onYes = [&game] { game.dialog.moveTo(CouponEntry); }});
    game.server.continueOn({Direction::Add, Currency::Zizod}, CouponWait, [&game] { showReward(game); });
}

} // namespace tessaloom::game
