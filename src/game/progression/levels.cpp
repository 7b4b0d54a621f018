#include "game/progression/levels.h"

#include "game/data/tables/flavour.h"
#include "game/data/tables/levels.h"
#include "game/progression/level_rules.h"

namespace tessaloom::game {
namespace {

void levelUpView(Game& game)
{
    const int level = game.state.player.tqMyLevelNum;
    game.dialog["txt_level"].setText(std::to_string(level));
    game.dialog["mc_levelupclip"].gotoAndStop(levelLabel(level));
    game.dialog["txt_messagetext21"].setText(messageTextProc(game.state, game.random, FlavourGroup::LevelUp));
}

void levelupReward(Game& game)
{
    const int level = game.state.player.tqMyLevelNum;
    game.dialog.moveTo(DialogPage::Loading);
    // The level counts as announced once its gold is paid, so that a death before that announces it again. A level
    // announced since then is stored by its own payment.
    game.server.tessaloomAdd(Currency::Gold, levelUpGold(level), "levelupgoldadd", [&game, level] {
        if (game.state.progress.oldTqMyLevelNum == level) game.save.saveMyOldLevelNum(level);
    });
    for (const Skill skill : skillsUnlockedAt(level)) {
        // A level can be announced a second time, and that must not take a learned skill away.
        int& haveState = game.state.skills.skillHaveArray[skill];
        if (haveState == skillLocked) haveState = skillLearnable;
    }
    game.save.saveSkillHaveArray();
}

} // namespace

void installLevels(Game& game)
{
    game.dialog.setHandlers(DialogPage::LevelUp,
                            {.onEnter = [&game] { levelUpView(game); }, .onYes = [&game] { levelupReward(game); }});
    game.server.continueOn({Direction::Add, Currency::Gold}, DialogPage::Loading, [&game] {
        game.dialog.close();
        goldZizodSet(game);
    });
}

void levelCheck(Game& game)
{
    GameState& state = game.state;
    const int level = levelOf(state.progress.tqMyExpNum);
    state.player = {.tqMyLevelNum = level, .maxExpNum = levelMaxExp(level)};
    state.hero.skillResetCountNum = skillResetCount(level);
    state.hero.tqMyVitalNum = myVitalNum(level);

    const bool isNew = level > state.progress.oldTqMyLevelNum;
    state.progress.oldTqMyLevelNum = level;
    if (!isNew) return;
    game.gameEffectSound(Sound::LevelUp);
    game.dialog.open(DialogPage::LevelUp);
}

} // namespace tessaloom::game
