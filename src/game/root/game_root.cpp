/*
 * Owns the game and its longer-lived rooms, and passes the platform's calls on to them.
 * Construction builds the look, installs the features, ties a step to each root frame that needs
 * one, and only then runs the boot step. From there the root's own frames drive the game, and each
 * platform tick moves it on by one.
 */
#include "game/root/game_root.h"

#include "game/battle/battle.h"
#include "game/core/game.h"
#include "game/dialogs/exit_popup.h"
#include "game/firstrun/tutorial.h"
#include "game/lobby/coupon/coupon.h"
#include "game/lobby/info/info_page.h"
#include "game/lobby/lobby.h"
#include "game/lobby/map/map_page.h"
#include "game/lobby/ranking/ranking_page.h"
#include "game/lobby/title/title.h"
#include "game/progression/progression.h"
#include "game/root/advert_step.h"
#include "game/root/back_key.h"
#include "game/root/root_look.h"
#include "game/root/start_up.h"
#include "game/shop/shop.h"
#include "game/skills/loadout.h"
#include "game/skills/skill_page.h"
#include "game/skills/use_rewards.h"

namespace tessaloom::game {

/// The shared rooms and the features that keep state of their own, wired together.
struct GameRoot::Rooms {
    // The game comes first because the rooms below keep references to it: members are built in
    // this order and destroyed in reverse.
    Game game;
    Battle battle{game};
    MapPage mapPage{game};
    AdvertStep advert{game};
    UseRewards useRewards{game};

    Rooms(const platform::Platform& platform, std::uint64_t seed) : game(platform, seed, rootLook())
    {
        installExitPopup(game.screen, platform.device);
        installProgression(game);
        installBattle(battle);
        installLoadout(game);
        installSkillPage(game);

        installShop(game);

        installLobby(game);
        installInfoPage(game);
        installRankingPage(game);
        installCoupon(game);
        installTutorial(game);

        // These handlers capture the address of the rooms, which therefore must not move; the
        // owner holds them by pointer.
        onStep(RootFrame::Data, [this] { dataStep(game); });
        onStep(RootFrame::Checks, [this] { checkStep(game); });

        onStep(RootFrame::Title, [this] { titleStep(game); });

        onStep(RootFrame::Lobby, [this] { lobbyStep(game); });
        onStep(RootFrame::Battle, [this] { battleStep(battle); });

        onStep(RootFrame::Advert, [this] { advert.enter(); });
    }

    void onStep(RootFrame frame, Handler step) { game.root().onFrame(numberOf(frame), std::move(step)); }
};

GameRoot::GameRoot(const platform::Platform& platform, std::uint64_t seed)
    : _rooms(std::make_unique<Rooms>(platform, seed))
{
    // Booting hooks the splash and signs in, which can set the root playing, so the frame handlers
    // must be in place by now.
    bootStep(_rooms->game);
}

// Defined here because the pointer can only delete the rooms where their type is complete.
GameRoot::~GameRoot() = default;

clip::Stage& GameRoot::stage()
{
    return _rooms->game.screen.stage;
}

Language GameRoot::language() const
{
    return _rooms->game.language();
}

void GameRoot::tick()
{
    // Replies are delivered from inside the stage's tick, so their handlers run as part of a
    // frame.
    stage().tick([this] { _rooms->game.platform.network.deliver(); });
}

void GameRoot::back()
{
    onBackKey(_rooms->game);
}

void GameRoot::setActive(bool active)
{
    Game& game = _rooms->game;
    if (active) {
        game.screen.focus0();
        resumeBattleMusic(_rooms->battle);
    } else {
        // An app in the background may be ended without another call, so pending saves are written
        // out now.
        game.screen.sounds.stopMusic();
        game.save.flush();
    }
}

void GameRoot::close()
{
    _rooms->game.save.flush();
}

} // namespace tessaloom::game
