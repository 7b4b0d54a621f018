/*
 * Drives a prepared player through whole battles to check typing into the texts of the stage's
 * cards. A press on a text gives it the cursor, and typed letters then land there until the OK
 * button, the back key or a touch on another text takes the cursor away. The tests read the text
 * back after these steps, and once more after the battle has been left and entered again.
 */
#include "support/fighter.h"

#include <gmock/gmock.h>

namespace tessaloom::test {
namespace {

using testing::HasSubstr;

constexpr std::string_view leavePage = "Vexmire종료";
const std::string bonusGuide = "mc_start.mc_guideview.mc_languagetext123";

/// From the lobby to the card page of the battle at the player's next stage.
void reachCards(PreparedPlayer& player)
{
    enterBattle(player);
    player.waitFor("mc_start", 41);
}

void tap(Player& player, clip::Point point)
{
    player.touchDown(point);
    player.touchUp(point);
}

TEST(CardEditing, ACardTakesTypingOnlyAfterATouchAndShowsItsOwnTextInTheNextBattle)
{
    const std::tuple<int, std::string, std::string> cases[] = {
        {2, "mc_start.mc_monsterview.mc_languagetext126", "Property\nStrength\nWeakness 강함!"},
        {3, bonusGuide, "anywhere on the board. 강함!\nVital"},
        {7, "mc_start.mc_guideview.mc_languagetext124", "anywhere on the board. 강함!\nLucky skill"},
        {10, "mc_start.mc_guideview.mc_languagetext125", "part of a skill attack. 강함!\nDark magic"},
    };
    for (const auto& [stage, card, edited] : cases) {
        PreparedPlayer player({.progress = {.stage = stage}});
        reachCards(player);
        // Read before any typing, because the next battle has to show exactly this text again.
        const std::string stored = player.text(card);
        player.type("lost");
        EXPECT_EQ(player.text(card), stored);

        player.press(card);
        player.type(" 강함!");
        EXPECT_THAT(player.text(card), HasSubstr(edited)) << card;
        player.press("mc_start.btn_ok");
        player.type("lost");
        EXPECT_THAT(player.text(card), HasSubstr(edited));

        // Back opens the leave page and its yes button ends the battle, so the second entry has to
        // show the card without the typed words.
        player.back();
        player.answer(leavePage, "btn_yes31");
        reachCards(player);
        EXPECT_EQ(player.text(card), stored);
    }
}

TEST(CardEditing, TheBackKeyAndAnotherBlockTakeTheCursorAway)
{
    PreparedPlayer player({.progress = {.stage = 3}});
    reachCards(player);
    player.press(bonusGuide);
    player.type("?");
    // The caption under the first piece, at the top left of the guide's texts.
    const clip::Rect texts = player.box(bonusGuide);
    // The point lies 120 left of the centre and 26 below the top, on the +30 line. The exclamation
    // mark therefore follows +30, while the question mark stays behind "the board."
    tap(player, {texts.centre().x - 120, texts.top + 26});
    player.type("!");
    EXPECT_THAT(player.text(bonusGuide), HasSubstr("the board.?\nVital\n+30!\nAction"));

    player.back();
    player.type("lost");
    player.answer(leavePage, "btn_no31");
    EXPECT_THAT(player.text(bonusGuide), HasSubstr("the board.?\nVital\n+30!\nAction"));
    EXPECT_EQ(player.frame("mc_start"), 41);
}

} // namespace
} // namespace tessaloom::test
