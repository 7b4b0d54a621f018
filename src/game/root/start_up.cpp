#include "game/root/start_up.h"

#include "game/data/settings.h"
#include "game/firstrun/intro.h"
#include "game/firstrun/tutorial.h"
#include "game/progression/daily_bonus.h"
#include "game/progression/lives.h"
#include "game/progression/missions.h"

namespace tessaloom::game {
namespace {

/// Drops the extra skill of a battle that was cut short by closing the app.
void itemSkillDelete(BattleDeck& deck)
{
    if (deck.size() > deckSlotCount) deck.pop_back();
}

void openUpdateNotice(Game& game)
{
    game.dialog.setHandlers(DialogPage::Update, {.onYes = [&game] {
                                game.dialog.close();
                                game.platform.device.openLink(std::string(buildSettings.storeLinkURL));
                            }});
    game.dialog.open(DialogPage::Update);
}

void initTutorialCheck(Game& game)
{
    const App& app = game.state.app;
    if (!game.state.progress.istqGameTutorial)
        openTutorial(game);
    else if (isOutdated(app.tempAppVersion, app.dpAppVersion))
        openUpdateNotice(game);
}

} // namespace

void bootStep(Game& game)
{
    game.platform.device.keepAwake();
    game.state.app.currentAppVersion = game.platform.device.appVersion();
    game.save.tqGameDataAllLoad();
    applyLanguage(game);
    game.root()["mc_quorvane"].onFrame(splashEndFrame, [&game] { game.root().play(); });
    // Only achievements need the sign-in, so start-up goes on whatever its outcome.
    game.platform.gameServices.signIn([&game] { userIDCheck(game); });
}

void dataStep(Game& game)
{
    missionTargetLevelSet(game.state.missions, game.state.progress.tqGameAreaNum);
    // The tutorial shows the mission page before the first day change has filled it.
    if (!game.state.progress.istqGameTutorial) missionProduce(game);
}

void checkStep(Game& game)
{
    GameState& state = game.state;
    itemSkillDelete(state.deck);
    state.clock.tempS = splitTime(state.clock.tqGameLastTime);
    state.clock.current = splitTime(state.clock.tqCurrentTimeNum);
    dayCheck(game);
    lifeInitCheck(game);

    state.app.dpAppVersion = VersionNumber::parse(state.app.tqIsVersion);
    state.app.tempAppVersion = VersionNumber::parse(state.app.currentAppVersion);
    initTutorialCheck(game);
}

} // namespace tessaloom::game
