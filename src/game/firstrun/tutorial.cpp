#include "game/firstrun/tutorial.h"

#include "game/battle/battle_entry.h"
#include "game/battle/overlay/overlay_look.h"
#include "game/firstrun/drag_lesson.h"
#include "game/firstrun/first_run.h"
#include "game/firstrun/tutorial_steps.h"
#include "game/lobby/info/info_page.h"
#include "game/lobby/lobby.h"
#include "game/lobby/title/title.h"
#include "game/progression/daily_bonus.h"
#include "game/skills/loadout_look.h"
#include "game/skills/skill_page.h"

namespace tessaloom::game {
namespace {

constexpr int rewardZizod = 10;

void leaveTitle(Game& game)
{
    // The first step shows a moment before the title does.
    game.screen.go(RootFrame::Title);
    btnReady(game);
}

void prepareBattle(Game& game)
{
    openLoadout(game, GameType::Area);
    actionPointMonsterInfoSet(game);
}

/// Whether the menu is on a step's page. A quick player may press while that is still opening.
bool settleOn(Game& game, MenuType page)
{
    if (!game.menu.shows(page)) return false;
    game.menu.finishOpening();
    return true;
}

void perform(Game& game, const TutorialStep& step)
{
    switch (step.deed) {
    case Deed::Nothing: break;
    case Deed::LeaveTitle: leaveTitle(game); break;
    case Deed::OpenPage: game.menu.open(step.page); break;
    case Deed::PrepareBattle: prepareBattle(game); break;
    case Deed::ClosePage:
        if (!game.menu.shows(step.page)) break;
        game.menu.close(ClosedBy::Button);
        game.gameEffectSound(Sound::Click);
        break;
    case Deed::ShowOptions:
        if (settleOn(game, step.page)) showInfoView(game, InfoView::Options);
        game.gameEffectSound(Sound::Click);
        break;
    case Deed::PickSkill:
        if (settleOn(game, step.page)) skillInfoView(game, {Element::Fire, SkillKind::Normal, 1});
        break;
    case Deed::StartBattle:
        if (settleOn(game, step.page)) game.menu["btn_start"].gotoAndPlay(startPressedFrame);
        break;
    }
}

/// The lobby places the marker itself only once the tutorial is done.
void areaSet(Game& game)
{
    placeMarker(game, 1);
}

/// A tutorial begun anew may fight a later stage, whose card would hide the board from the guide.
void holdBackStageCard(Game& game)
{
    Clip& overlay = game.root()["mc_start"];
    Clip& tutorial = firstRunClip(game);
    overlay.onFrame(numberOf(OverlayFrame::Cards),
                    [&overlay, &tutorial] { overlay.setVisible(tutorial.frame() == fightFrame); });
    tutorial.onFrame(fightFrame, overlay.whileAlive([&overlay] { overlay.setVisible(true); }));
}

void enterStep(Game& game, const TutorialStep& step)
{
    Clip& tutorial = firstRunClip(game);
    if (step.extra == Extra::Marker) areaSet(game);
    if (step.frame == firstGuideFrame && game.screen.shows(RootFrame::Battle)) holdBackStageCard(game);
    if (step.extra == Extra::Drag) showFirstMove(game, step.delay);
    tutorial[step.button()].onPress([&game, &tutorial, &step] {
        game.screen.focus0();
        perform(game, step);
        // The next frame is either a step, which stops, or the start of a passage.
        tutorial.gotoAndPlay(step.frame + 1);
    });
}

void btnTuto33(Game& game)
{
    game.screen.focus0();
    firstRunClip(game).gotoAndStop(rewardWaitFrame);
    game.state.wallet.tqZizodNum += rewardZizod;
    game.server.tessaloomAdd(Currency::Zizod, rewardZizod, "tutorialadd");
}

void enterReward(Game& game)
{
    game.gameEffectSound(Sound::Click);
    firstRunClip(game)["btn_tuto33"].onPress([&game] { btnTuto33(game); });
}

void finishIfPaid(Game& game)
{
    if (firstRunClip(game).frame() != rewardWaitFrame) return;
    game.save.saveIsGameTutorial(true);
    dayCheck(game);
    hideFirstRun(game);
}

} // namespace

void installTutorial(Game& game)
{
    Clip& tutorial = firstRunClip(game);
    for (const TutorialStep& step : tutorialSteps())
        tutorial.onFrame(step.frame, [&game, &step] { enterStep(game, step); });
    tutorial.onFrame(rewardFrame, [&game] { enterReward(game); });
    game.server.afterEvery({Direction::Add, Currency::Zizod}, [&game] { finishIfPaid(game); });
}

void openTutorial(Game& game)
{
    showFirstRun(game, firstStepLabel);
}

} // namespace tessaloom::game
