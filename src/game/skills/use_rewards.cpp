/*
 * Fills the achievements page with each skill's use count and progress, and turns a reached
 * milestone into gems. A press sends the request through rewardProc, and only the server's reply
 * reaches recordReward, which stores and saves the milestone and then announces it. In between,
 * _awaitsReply keeps the same reward from being claimed twice. The announcement may have to wait,
 * in which case the timer calls rewardPopUp again until the lobby is free.
 */
#include "game/skills/use_rewards.h"

#include "game/skills/book.h"
#include "game/skills/skill_rules.h"
#include "game/skills/use_rewards_look.h"
#include "game/ui/progress_bar.h"

#include <algorithm>
#include <limits>

namespace tessaloom::game {
namespace {

constexpr int noticeRetryMs = 250;

/// Shows the milestones that a skill has claimed, and how near it is to the next.
void showProgress(const SkillBook& book, const Skills& skills, Skill skill)
{
    const UseMilestone claimed = skills.skillReceiveArray[skill];
    // After the last milestone there is no next one, so the goal stays at the claimed one and the
    // bar still has a number to measure against.
    const int goal = usesOf(nextMilestone(claimed).value_or(claimed));
    Clip& progress = book[useProgressNames(skill)];
    // upper_bound counts the milestones up to the claimed one, which needs useMilestones in rising
    // order. With the second one claimed it gives 2, so the clip goes to frame 3 and lights two
    // gems.
    progress.gotoAndStop(1 + static_cast<int>(std::ranges::upper_bound(useMilestones, claimed) - useMilestones));
    progress["mc_fill"].gotoAndStop(progressFrame(skills.skillUsedArray[skill], goal));
}

} // namespace

UseRewards::UseRewards(Game& game)
    : _game(game),
      _noticeRetry(game.screen.stage, noticeRetryMs, std::numeric_limits<int>::max(), [this] { rewardPopUp(); })
{
    game.menu.setHandlers(MenuType::Achievements, {.onEnter = [this] { enterPage(); }});
}

void UseRewards::enterPage()
{
    const SkillBook book(_game, usageBookNames);
    book.onTab([this](Element element) {
        usedSkillClipMove(element);
        _game.gameEffectSound(Sound::Click);
    });
    book.onSkill([this](Skill skill) { rewardProc(skill); });
    usedSkillClipMove(Element::Fire);
}

void UseRewards::usedSkillClipMove(Element element)
{
    const SkillBook book(_game, usageBookNames);
    const Skills& skills = _game.state.skills;
    book.turnTo(element);
    for (const Skill skill : book.skills()) {
        const bool listed = skills.skillHaveArray[skill] != skillLocked;
        book.showSlot(skill, listed);
        book[useCountNames(skill)].setText(listed ? std::to_string(skills.skillUsedArray[skill]) : "");
        book[useProgressNames(skill)].setPose(listed ? clip::Pose{} : unlistedProgress);
        showProgress(book, skills, skill);
        // The wait for a reply is tested here too, or turning to another element and back would
        // bring the button up again during a claim.
        book.button(skill).setVisible(listed && dueMilestone(skills, skill) && !_awaitsReply[skill]);
    }
}

void UseRewards::rewardProc(Skill skill)
{
    // value() throws if nothing is due, so this relies on the button being shown for due
    // milestones only.
    const UseMilestone milestone = dueMilestone(_game.state.skills, skill).value();
    SkillBook(_game, usageBookNames).button(skill).setVisible(false);
    _awaitsReply[skill] = true;
    // The milestone is captured now, so the reply records the one that was paid for even if more
    // uses have been counted since.
    _game.server.tessaloomAdd(Currency::Gem, gemsPerMilestone, "achievementsgemadd",
                              [this, skill, milestone] { recordReward(skill, milestone); });
    _game.gameEffectSound(Sound::Click);
}

void UseRewards::recordReward(Skill skill, UseMilestone milestone)
{
    _awaitsReply[skill] = false;
    _game.state.skills.skillReceiveArray[skill] = milestone;
    _game.save.saveSkillReceiveArray();
    if (_game.menu.shows(MenuType::Achievements))
        if (const SkillBook book(_game, usageBookNames); book.element() == skill.element)
            showProgress(book, _game.state.skills, skill);
    rewardPopUp();
}

/// A late reply waits for a quiet lobby: taking the dialog from a payment's wait page would lose what was paid for.
void UseRewards::rewardPopUp()
{
    // An open reward notice counts as free, so a second reply may simply open it again.
    const bool dialogIsFree = !_game.dialog.isShown() || _game.dialog.shows(DialogPage::UseReward);
    if (!dialogIsFree || !_game.screen.shows(RootFrame::Lobby) || _game.menu.isLocked()) return _noticeRetry.start();
    _noticeRetry.reset();
    _game.dialog.open(DialogPage::UseReward);
}

} // namespace tessaloom::game
