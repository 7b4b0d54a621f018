/*
 * Exercises the layer that lies over a battle: the stage intro, the monster and guide cards, the
 * result pages and the area-clear picture, together with the tile wipe. The fixture builds a small
 * root with only the clips the overlay needs, so no battle has to be fought: a test sets the
 * progress, starts the overlay, ticks the stage to the frame it wants and hands over a result by
 * itself. Texts, frames and positions are then read from the clips, and shares and sent forms from
 * the fake phone. The card table and the wipe are tested without that fixture.
 */
#include "game/battle/overlay/card_rules.h"
#include "game/battle/overlay/stage_overlay.h"
#include "game/battle/overlay/tile_wipe.h"
#include "game/core/game.h"
#include "game/data/settings.h"
#include "game/menu/menu_look.h"
#include "game/ui/widgets.h"
#include "support/fake_phone.h"

#include <gmock/gmock.h>

namespace tessaloom::test {
namespace {

using namespace game;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

/// The overlay on the battle step, with no battle under it.
Symbol bareRoot()
{
    // The frames reach up to the advert step and the root stops on all of them, so ticking the
    // stage does not carry it from one step to the next.
    Symbol root(numberOf(RootFrame::Advert));
    root.stopEverywhere().add("mc_start", stageOverlayLook()).frame(numberOf(RootFrame::Battle));
    root.add("mc_mainmenupopup", mainMenuLook({}));
    root.add("mc_inittutorial", Symbol(2).label(2, "inittuto_33").stopEverywhere()).at(-800, 0);
    root.add("mc_message", Symbol());
    return root;
}

// The platform is declared before the game that is built on it, since members are constructed in
// this order and destroyed in reverse.
class BattleOverlay : public testing::Test {
protected:
    FakePhone phone;
    Game game{phone.asPlatform(), 1, bareRoot()};

    // With the tutorial marked as done, the tests get the ordinary cards and result buttons. A
    // test of the tutorial has to clear the flag before it calls start.
    void SetUp() override { game.state.progress.istqGameTutorial = true; }

    Clip& overlay() { return game.root()["mc_start"]; }
    std::string text(std::string_view path) { return overlay()[path].text().value(); }
    void tick(int frames)
    {
        while (frames-- > 0) game.screen.stage.tick();
    }
    // Touches the middle of the clip through the stage, as a finger would, so the press passes
    // through the stage's own touch handling.
    void press(std::string_view path)
    {
        const Point centre = overlay()[path].box().centre();
        game.screen.stage.touchDown(centre);
        game.screen.stage.touchUp(centre);
    }
    // The language, the map and the position are set first, because the overlay takes its texts
    // and cards from them when it starts. The way leads through the lobby, so a test may call this
    // repeatedly and enter the battle step anew.
    void start(GameType map, MapPosition position, std::string language = "en")
    {
        game.state.settings.tqLanguageString = std::move(language);
        applyLanguage(game);
        game.state.battleChoice.isGameTypNum = map;
        game.state.progress.setPosition(map, position);
        game.screen.go(RootFrame::Lobby);
        game.screen.go(RootFrame::Battle);
        startOverlay(game);
    }
    // Keeps the order of a real ending, the saving notice and then the result. The 34 ticks let
    // the page run in before a test reads or presses it.
    void finish(const BattleResult& result)
    {
        showDataSave(game);
        showResult(game, result);
        tick(34);
    }
};

TEST(StageCards, EachMonsterAndGuideComesOnItsOwnStage)
{
    constexpr GameType Area = GameType::Area, Dungeon = GameType::Dungeon;
    using enum Guide;
    // The first figure is the monster's card and 0 stands for none, as on stage 5, which has a
    // guide alone. Dungeon cards carry on after the areas' 32, from 33 at 1-1 to 37 at 5-1.
    const std::tuple<GameType, MapPosition, StageCards> cases[] = {{Area, {1, 1}, {1}},
                                                                   {Area, {1, 2}, {2}},
                                                                   {Area, {1, 5}, {0, BonusPieces}},
                                                                   {Area, {1, 6}, {3}},
                                                                   {Area, {1, 7}, {0, LuckyPiece}},
                                                                   {Area, {1, 10}, {0, DarkMagic}},
                                                                   {Area, {1, 11}, {4}},
                                                                   {Area, {1, 12}, {}},
                                                                   {Area, {2, 1}, {5}},
                                                                   {Area, {2, 3}, {}},
                                                                   {Area, {7, 11}, {16}},
                                                                   {Area, {15, 11}, {32}},
                                                                   {Dungeon, {1, 1}, {33}},
                                                                   {Dungeon, {1, 11}, {}},
                                                                   {Dungeon, {5, 1}, {37}}};
    for (const auto& [map, position, cards] : cases)
        EXPECT_EQ(cardsOf(map, position, true), cards) << position.area << "-" << position.stage;
    // The same stage that gives card 1 above gives no card when the last argument is false.
    EXPECT_EQ(cardsOf(Area, {1, 1}, false), StageCards{});
}

TEST_F(BattleOverlay, TheIntroNamesTheStageAndKeepsTouchesUntilItGoes)
{
    start(GameType::Dungeon, {3, 2});
    EXPECT_EQ(text("txt_area"), "Dragon Dungeon B3 - 2");
    bool isTouched = false;
    overlay().onPress([&] { isTouched = true; });
    // After 38 ticks the intro still takes a touch near the corner. Five ticks later it has
    // stopped on frame 40 and moved to x 900, out of the way of the battle.
    tick(38);
    game.screen.stage.touchDown({3, 3});
    EXPECT_TRUE(isTouched);
    tick(5);
    EXPECT_EQ(overlay().frame(), 40);
    EXPECT_EQ(overlay().x(), 900);
}

TEST_F(BattleOverlay, AMonsterCardListsItsPlaceOnTheRing)
{
    // Starts the overlay afresh for each call and returns copies of the three texts, so a later
    // call cannot change an earlier answer. The checks between two calls look at the most recent
    // start.
    const auto lines = [&](int stage, const char* language) {
        start(GameType::Area, {1, stage}, language);
        tick(50);
        EXPECT_FALSE(overlay()["mc_guideview"].isVisible());
        return std::array{text("mc_monsterview.txt_p1"), text("mc_monsterview.txt_p2"), text("mc_monsterview.txt_p3")};
    };
    EXPECT_THAT(lines(11, "fr"), ElementsAre("Fire", "Poison", "Water"));
    // The card's frame is the monster's number plus one: stage 11 brings monster 4 and so frame 5.
    // Frame 1 is the card without a monster, as the guide test expects.
    EXPECT_EQ(overlay()["mc_monsterview"].frame(), 5);
    EXPECT_THAT(lines(2, "ko"), ElementsAre("속성없음", "없음", "없음"));
    EXPECT_THAT(text("mc_monsterview.txt_name"), testing::EndsWith(" 등장!"));
    // OK sends the card to the same place at x 900 where the intro ends up.
    press("btn_ok");
    EXPECT_EQ(overlay().x(), 900);
}

TEST_F(BattleOverlay, AGuideCardShowsAloneWithAllItsTexts)
{
    start(GameType::Area, {1, 3});
    tick(50);
    EXPECT_EQ(overlay()["mc_monsterview"].frame(), 1);
    EXPECT_EQ(overlay()["mc_guideview.mc_languagetext123"].frame(), 2);
    EXPECT_THAT(text("mc_guideview.mc_languagetext123"),
                HasSubstr("\nVital\n+30\nAction points \n+2\nReset point\n+1"));
}

TEST_F(BattleOverlay, AClearedAreaIsNamedInTheDisplayLanguage)
{
    // The line names the area that was cleared, but the picture goes by the one that opens next.
    // Dungeon 6 is next after B5, and its picture is frame 21, fifteen after the six of the
    // dungeon, since the areas' pictures come first.
    const std::tuple<GameType, int, std::string, int> cases[] = {
        {GameType::Area, 2, "The start of the journey  CLEAR!", 2},
        {GameType::Area, 16, "Falling snow village  CLEAR!", 16},
        {GameType::Dungeon, 6, "Dungeon Dragon B5  CLEAR!", 21}};
    for (const auto& [map, nextArea, line, pictureFrame] : cases) {
        // The wallet and the sent forms carry over between the cases, so both are emptied before
        // each start.
        game.state.wallet.tqJewelNum = 0;
        phone.forms.clear();
        start(map, {1, 16});
        const BattleResult result{true, 57, 56, 2, nextArea};
        finish(result);
        // The same result is shown a second time on purpose. The gem text still has to read 2
        // afterwards, and no form may go out.
        showResult(game, result);
        tick(60);
        EXPECT_EQ(overlay().frame(), 76);
        EXPECT_EQ(text("mc_areaclearclip.txt_areaname"), line);
        EXPECT_EQ(overlay()["mc_areaclearclip.mc_map"].frame(), pictureFrame);
        EXPECT_EQ(text("txt_jewel"), "2");
        // The area's gems went with the battle's report.
        EXPECT_THAT(phone.forms, IsEmpty());
    }
}

TEST_F(BattleOverlay, EitherResultPageShowsItsFiguresSharesAndLeadsToTheLobby)
{
    // The three figures are battles fought, won and lost, and the result page is expected to show
    // them as they stand here.
    game.state.record = {9, 5, 4};
    for (const bool won : {true, false}) {
        // The lost page has its own copies of the clips: its fields end in 2, as in txt_exp2, and
        // its buttons are btn_post2 and btn_ok2, where the won page has btn_post1 and btn_ok1.
        const std::string suffix = won ? "" : "2", button = won ? "1" : "2";
        phone.shares.clear();
        start(GameType::Area, {1, 2});
        tick(50);
        // Stage 2 opens with a monster card, which has to be closed before the result can be shown
        // as it would be in play.
        press("btn_ok");
        finish({won, 57, 14, 2});
        EXPECT_EQ(overlayPage(game), OverlayPage::Result);
        EXPECT_EQ(overlay().frame(), won ? 76 : 111);
        // Joined into one string, so that a single comparison covers six fields and a failure
        // shows them side by side.
        std::string figures;
        for (const char* field : {"txt_exp", "txt_gold", "txt_jewel", "txt_around", "txt_win", "txt_lose"})
            figures += text(field + suffix) + " ";
        EXPECT_EQ(figures, "57 14 2 9 5 4 ");
        EXPECT_NE(text("txt_messagetext"), "");

        press("btn_post" + button);
        const std::string line = won ? "Vexmire victory!! " : "Feel the thrill of handmade puzzle game! ";
        EXPECT_THAT(phone.shares,
                    ElementsAre(Pair("Tessaloom: Vexmire ", line + std::string(buildSettings.storeLinkURL))));
        press("btn_ok" + button);
        EXPECT_TRUE(game.screen.shows(RootFrame::Lobby));
        // Once the lobby is shown, the overlay no longer counts as being on its result page.
        EXPECT_EQ(overlayPage(game), OverlayPage::Other);
    }
    EXPECT_THAT(phone.forms, IsEmpty());
}

TEST_F(BattleOverlay, TheTutorialsResultLeadsToItsRewardCard)
{
    // Undoes what SetUp did, and has to come before start.
    game.state.progress.istqGameTutorial = false;
    start(GameType::Area, {1, 1});
    // An empty result counts as a loss, which is why the button of the lost page is pressed next.
    finish({});
    press("btn_ok2");
    // The tutorial's result leads to the title with the reward card instead of the lobby. It marks
    // the tutorial as done and does not count towards the next advert.
    EXPECT_TRUE(game.screen.shows(RootFrame::Title));
    EXPECT_TRUE(isShown(game.root()["mc_inittutorial"]));
    EXPECT_EQ(game.root()["mc_inittutorial"].label(), "inittuto_33");
    EXPECT_TRUE(game.state.progress.istqGameTutorial);
    EXPECT_EQ(game.state.videos.isAdverCount, 0);
}

TEST(TileWipe, TheTilesTurnInTenWavesOfTen)
{
    // The short wipe is the long one without its first four frames. Adding the lead of 4 puts both
    // on one scale: a tile that turns at frame 7 of the short wipe is compared as 11.
    for (const auto& [look, lead] : {std::pair{tileWipeLong({}), 0}, std::pair{tileWipeShort({}), 4}}) {
        clip::Stage stage(look);
        std::vector<int> starts;
        for (int tile = 1; tile <= 100; ++tile)
            stage.root().child("mc_", tile).onFrame(2, [&, lead = lead] {
                // Runs when a tile reaches its second frame and notes the root's frame at that
                // moment. The handlers refer to the stage and the list, so both have to outlive
                // the ticking below.
                starts.push_back(stage.root().frame() + lead);
            });
        for (int frame = 0; frame < 60; ++frame) stage.tick();

        // Each wave stands in the list ten times. Only the frames are compared, so the test does
        // not say which tile belongs to which wave.
        std::vector<int> expected;
        for (const int wave : {11, 13, 16, 19, 22, 25, 28, 31, 34, 37}) expected.insert(expected.end(), 10, wave);
        EXPECT_EQ(starts, expected);
        // Sixty ticks are more than either wipe needs, so this also shows that it stops at its
        // end: frame 40 for the long one and 36 for the short one.
        EXPECT_EQ(stage.root().frame(), 40 - lead);
    }
}

} // namespace
} // namespace tessaloom::test
