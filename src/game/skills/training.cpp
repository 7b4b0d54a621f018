/*
 * Takes the selected skill through one lesson: a question, a payment, a wait for the server and a
 * closing page. The three pop-up functions only open a confirm page, and the handlers set up by
 * installTraining do the rest. Paying leads to skillBuyExe, the server's reply to skillBuyProc,
 * and the last button to skillBuyEnd. The steps share no object of their own but read the skill
 * from isSkillCode, so installTraining must have run and a skill must be selected before a page
 * opens.
 */
#include "game/skills/training.h"

#include "game/core/game.h"
#include "game/core/shortage.h"
#include "game/progression/missions.h"
#include "game/skills/deck_rules.h"
#include "game/skills/lessons.h"
#include "game/skills/skill_page_view.h"
#include "game/ui/widgets.h"

namespace tessaloom::game {
namespace {

/// Fills the page that the dialog has just turned to with the selected skill as it now is.
void showSkill(Game& game, const LessonPage& page)
{
    const Skill skill = game.state.skillSelection.isSkillCode.value();
    game.dialog[page.picture].gotoAndStop(skill.code());
    game.dialog["txt_skillname"].setText(skill.name()[game.language()]);
    if (!page.levelView.empty())
        game.dialog[page.levelView]["txt_num"].setText(std::to_string(game.state.skills.level(skill)));
}

void skillBuyExe(Game& game, const Lesson& lesson, Currency currency, int price)
{
    const bool inGold = currency == Currency::Gold;
    // Gems are checked first and the first shortage ends the purchase, so at most one is reported
    // and nothing has changed by then.
    if (reportShortage(game, Currency::Gem, lesson.gems) || reportShortage(game, currency, price)) return;

    // The reply handler is registered for this wait page, so the dialog must stand on it before
    // the requests go out.
    game.dialog.moveTo(lesson.wait);
    // The new level is stored before it is paid for, so that a death in between costs the player nothing.
    raiseSkill(game.state.skills, game.state.deck, game.state.skillSelection.isSkillCode.value());
    game.save.saveSkillHaveArray();
    game.server.tessaloomUse(Currency::Gem, -lesson.gems, lesson.reasonTag);
    game.server.tessaloomUse(currency, -price, inGold ? lesson.goldReasonTag : lesson.reasonTag);
}

/// The payment has gone through.
void skillBuyProc(Game& game, const Lesson& lesson)
{
    game.dialog.moveTo(lesson.done.page);
    game.dialog[numbered("txt_messagetext", infoOf(lesson.done.page).buttonNumber)].setText(
        messageTextProc(game.state, game.random, lesson.flavour));
}

void skillBuyEnd(Game& game, const Lesson& lesson)
{
    game.dialog.close();
    // Only a training lesson counts towards the mission; learning a new skill must not.
    if (lesson.isTraining()) missionSkillProgressProc(game);
    goldZizodSet(game);
    fillSkillBook(game);
    // isSkillCode has to survive clearSelection, because celebrate reads it on the next line and
    // showSkill reads it after a pop-up has cleared the selection.
    clearSelection(game);
    celebrate(game, game.state.skillSelection.isSkillCode.value());
}

void skillNoEnd(Game& game)
{
    clearSelection(game);
    game.dialog.close();
}

void install(Game& game, const Lesson& lesson)
{
    game.dialog.setHandlers(
        lesson.confirm.page,
        {.onEnter = [&game, &lesson] { showSkill(game, lesson.confirm); },
         .onNo = [&game] { skillNoEnd(game); },
         .onPay = [&game, &lesson](Currency currency, int price) { skillBuyExe(game, lesson, currency, price); }});
    // Gems are left out on purpose: a purchase sends a gem request as well, and only the reply for
    // the price itself may turn the page.
    for (const Currency currency : {Currency::Gold, Currency::Zizod})
        game.server.continueOn({Direction::Use, currency}, lesson.wait,
                               [&game, &lesson] { skillBuyProc(game, lesson); });
    game.dialog.setHandlers(lesson.done.page, {.onEnter = [&game, &lesson] { showSkill(game, lesson.done); },
                                               .onYes = [&game, &lesson] { skillBuyEnd(game, lesson); }});
}

} // namespace

void installTraining(Game& game)
{
    // The handlers keep a reference to the lesson behind the pointer, not to the loop variable, so
    // the lessons must live as long as the game's handlers.
    for (const Lesson* lesson : allLessons) install(game, *lesson);
}

void learningSkillPopUp(Game& game)
{
    clearSelection(game);
    game.dialog.open(learning.confirm.page);
}

void skillTrainingPopUp(Game& game)
{
    clearSelection(game);
    game.dialog.open(training.confirm.page);
}

void specialSkillTrainingPopUp(Game& game)
{
    game.dialog.open(specialTraining.confirm.page);
}

} // namespace tessaloom::game
