#pragma once

#include "clip/timer.h"
#include "game/data/state/skills.h"

namespace tessaloom::game {

struct Game;

/// The page that counts how often each skill was used, and pays gems for every milestone.
///
/// A milestone is only spent once the server has added its gems. A claim that is never answered is forgotten with
/// this object, and can be made again in the next run.
class UseRewards {
public:
    explicit UseRewards(Game& game);
    UseRewards(const UseRewards&) = delete;
    UseRewards& operator=(const UseRewards&) = delete;

private:
    void enterPage();
    void usedSkillClipMove(Element element);
    void rewardProc(Skill skill);
    void recordReward(Skill skill, UseMilestone milestone);
    void rewardPopUp();

    Game& _game;
    PerSkill<bool> _awaitsReply;
    clip::Timer _noticeRetry; ///< runs while a reward is still to be announced
};

} // namespace tessaloom::game
