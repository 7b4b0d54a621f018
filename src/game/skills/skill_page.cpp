/*
 * Turns presses on the skill page into a selection and into requests to learn or train. A skill
 * pressed in the book is stored in game.state.skillSelection, where the train button later finds
 * its kind. Turning the book clears the card and the highlights before the new page is drawn, and
 * closing the page clears them too.
 */
#include "game/skills/skill_page.h"

#include "game/skills/book.h"
#include "game/skills/skill_page_look.h"
#include "game/skills/skill_page_view.h"
#include "game/skills/training.h"

namespace tessaloom::game {
namespace {

void skillClipMove(Game& game, Element element)
{
    clearSelection(game);
    SkillBook(game, skillBookNames).turnTo(element);
    fillSkillBook(game);
}

void skillSet(Game& game)
{
    skillClipMove(game, Element::Fire);
}

/// Each kind keeps its own highlight, and the one that was moved last is the bright one.
void highlight(Game& game, Skill skill)
{
    const SkillBook book(game, skillBookNames);
    // Frame 1 has no highlight, so skill 3 is on frame 4.
    book[highlightName(skill.kind)].gotoAndStop(skill.number + 1);
    for (const SkillKind kind : allSkillKinds)
        book[highlightName(kind)].setPose(kind == skill.kind ? clip::Pose{} : earlierHighlight);
}

void mcSkillbuttonclip(Game& game)
{
    game.screen.focus0();
    // The button's frame is its state: with an empty card, or a skill at the top level, the press
    // gets no further.
    if (game.menu["mc_skillbuttonclip"].frame() != numberOf(TrainFrame::Enabled)) return;
    if (game.state.skillSelection.isSkillTyp == SkillKind::Special)
        specialSkillTrainingPopUp(game);
    else
        skillTrainingPopUp(game);
    game.gameEffectSound(Sound::Click);
}

void enterPage(Game& game)
{
    const SkillBook book(game, skillBookNames);
    book.onTab([&game](Element element) {
        skillClipMove(game, element);
        game.gameEffectSound(Sound::Click);
    });
    book.onSkill([&game](Skill skill) {
        highlight(game, skill);
        skillInfoView(game, skill);
    });
    game.menu["mc_skillbuttonclip.btn_blank"].onPress([&game] { mcSkillbuttonclip(game); });
    skillSet(game);
}

} // namespace

void installSkillPage(Game& game)
{
    game.menu.setHandlers(MenuType::Skill, {.onEnter = [&game] { enterPage(game); },
                                            .onOpened = [&game] { skillSet(game); },
                                            .onClose = [&game](ClosedBy) { clearSelection(game); }});
    installTraining(game);
}

void skillInfoView(Game& game, Skill skill)
{
    SkillSelection& selection = game.state.skillSelection;
    // Stored before a pop-up opens, since learningSkillPopUp is not told the skill.
    selection.isSkillTyp = skill.kind;
    selection.isSkillCode = skill;
    // The raw entry is needed to tell learnable from locked. A locked skill takes neither branch,
    // so only the selection changes.
    selection.isSkillLevel = game.state.skills.skillHaveArray[skill];
    if (isLearned(selection.isSkillLevel))
        showSelection(game, skill);
    else if (selection.isSkillLevel == skillLearnable)
        learningSkillPopUp(game);
}

} // namespace tessaloom::game
