#include "game/shop/drawing.h"

#include "game/core/shortage.h"
#include "game/data/tables/flavour.h"
#include "game/shop/drawing_look.h"
#include "game/shop/goods.h"
#include "game/shop/prizes.h"
#include "game/skills/deck_rules.h"
#include "game/texts/markup.h"
#include "game/ui/motions.h"

#include <algorithm>
#include <utility>

namespace tessaloom::game {
namespace {

constexpr Localized inProgressText{"뽑기 진행중!", "Drawing in progress!", "ガチャ進行中！"};
constexpr Localized earnedText{"획득!", "earned!", "獲得!"};
constexpr Localized trainedText{" 스킬수련", " Train for a skill", " スキル修練"};
constexpr Localized specialSkillText{"스페셜스킬  ", "Special skill  ", "スペシャルスキル  "};

/// A currency that can be won.
struct Payout {
    Currency currency;
    std::string_view code, reasonTag;
    Localized text;
};

constexpr Payout payouts[] = {{Currency::Gold, goldPrizeLabel, "gachagoldadd", {"골드  ", "Gold  ", "ゴールド  "}},
                              {Currency::Gem, gemPrizeLabel, "gachagemadd", {"젬  ", "Gem  ", "ジェム  "}}};

/// Null for a skill, and while no prize is fixed.
const Payout* payoutOf(const DrawingPrize& prize)
{
    const auto found = std::ranges::find(payouts, prize.itemGachaCode, &Payout::code);
    return found == std::end(payouts) ? nullptr : found;
}

/// What was won stands out in its own colour, since no blank parts it from the word that follows.
std::string resultMarkup(const DrawingPrize& prize, Language language)
{
    const auto sentence = [](std::string_view before, const std::string& won, std::string_view after) {
        return std::string(before).append("[[").append(won).append("]]").append(after);
    };
    if (const Payout* payout = payoutOf(prize))
        return sentence(payout->text[language], std::to_string(prize.itemGachaNum), earnedText[language]);
    if (prize.itemGachaLevel > 0)
        return sentence("", prize.itemGachaName + ' ' + std::to_string(prize.itemGachaLevel), trainedText[language]);
    return sentence(specialSkillText[language], prize.itemGachaName, earnedText[language]);
}

/// The shop's clip while it is on the drawing's tab, or null.
Clip* drawingTab(Game& game)
{
    Clip* shop = game.menu.panel().find("mc_shopclip");
    return shop && shop->frame() == numberOf(ShopTab::Drawing) ? shop : nullptr;
}

/// Fixes the prize and gives it. A skill is stored at once, and gold or gems are asked for before the price, so that
/// a death at any moment leaves the player at worst with an unpaid prize. The animation only shows it.
DrawingPrize gachaBuyProc(Game& game, Currency paidWith)
{
    GameState& state = game.state;
    const Prize prize = rollPrize(paidWith, state.skills, game.random);
    if (const auto* won = std::get_if<CurrencyPrize>(&prize)) {
        const Payout& payout = *std::ranges::find(payouts, won->currency, &Payout::currency);
        game.server.tessaloomAdd(won->currency, won->amount, payout.reasonTag);
        return {.itemGachaCode = std::string(payout.code), .itemGachaNum = won->amount};
    }
    const auto [skill, level] = std::get<SkillPrize>(prize);
    raiseSkill(state.skills, state.deck, skill);
    game.save.saveSkillHaveArray();
    return {.itemGachaCode = skill.code(),
            .itemGachaName = std::string(skill.name()[game.language()]),
            .itemGachaLevel = level > 1 ? level : 0};
}

void gachaBuyEnd(Game& game, Clip& tab)
{
    if (game.dialog.shows(DialogPage::DrawingWait)) {
        // The chest stays shut until the payment's reply has come.
        tab["mc_gachadpclip"].stop();
        return;
    }
    const DrawingPrize prize = std::exchange(game.state.shopSelection.prize, {});
    game.dialog.close();
    tab["mc_gachadpclip"].gotoAndStop(prize.itemGachaCode);
    tab["mc_lineeffect"].gotoAndPlay(2);
    tab["txt_gacharesulttext"].setLines(parseMarkup(resultMarkup(prize, game.language()), palette::white));
    tab["txt_gacharesulttext"].animate(bump());
    tab["btn_gacha"].setVisible(true);
    goldZizodSet(game);
    game.gameEffectSound(Sound::DrawingResult);
}

void onPaid(Game& game)
{
    game.dialog.moveTo(DialogPage::DrawingRuns);
    if (Clip* tab = drawingTab(game); tab && (*tab)["mc_gachadpclip"].frame() == lastDrawFrame) gachaBuyEnd(game, *tab);
}

/// From here to the result the dialog's unseen wait pages take every touch, so the tab stays where it is.
void gachaBuyExe(Game& game, Currency currency, int price)
{
    game.dialog.moveTo(DialogPage::DrawingWait);
    if (reportShortage(game, currency, price)) return;
    Clip* tab = drawingTab(game);
    if (!tab) return game.dialog.close();

    (*tab)["btn_gacha"].setVisible(false);
    (*tab)["mc_gachadpclip"].gotoAndPlay(firstDrawFrame);
    game.gameEffectSound(Sound::DrawingStarts);
    game.state.shopSelection.prize = gachaBuyProc(game, currency);
    game.server.tessaloomUse(currency, -price, "gachabuy");
}

void cancelDrawing(Game& game)
{
    if (Clip* tab = drawingTab(game)) (*tab)["txt_gacharesulttext"].setText("");
    game.dialog.close();
}

} // namespace

void installDrawing(Game& game)
{
    game.dialog.setHandlers(DialogPage::Drawing,
                            {.onNo = [&game] { cancelDrawing(game); },
                             .onPay = [&game](Currency currency, int price) { gachaBuyExe(game, currency, price); }});
    for (const Currency currency : {Currency::Gold, Currency::Zizod})
        game.server.continueOn({Direction::Use, currency}, DialogPage::DrawingWait, [&game] { onPaid(game); });
}

void enterDrawing(Game& game)
{
    Clip& tab = game.menu["mc_shopclip"];
    tab["txt_messagetext"].setText(messageTextProc(game.state, game.random, FlavourGroup::Drawing));
    tab["mc_gachadpclip"].onFrame(lastDrawFrame, [&game, &tab] { gachaBuyEnd(game, tab); });
    game.screen.onButton(tab["btn_gacha"], [&game, &tab] {
        tab["txt_gacharesulttext"].setText(inProgressText[game.language()]);
        tab["mc_lineeffect"].gotoAndStop(1);
        game.dialog.open(DialogPage::Drawing);
    });
}

} // namespace tessaloom::game
