/*
 * Builds the dialog bodies that concern skills: for each lesson one that asks and one that
 * celebrates, and a single one for the use reward. Page, picture names and gem price come from the
 * lesson, so the three lessons share two builders. Each body is returned with its height, and its
 * parts are placed from its centre.
 */
#include "game/skills/skill_dialogs_look.h"

#include "game/skills/lessons.h"
#include "game/ui/level_badge.h"
#include "game/ui/motions.h"

namespace tessaloom::game {
namespace {

/// The skill's picture, with its level on the corner where the page shows one.
Symbol portrait(const LessonPage& page, float side)
{
    Symbol portrait;
    portrait.add(std::string(page.picture), skillFrames(side));
    // The badge's centre is 10 in from the right edge and 8 down from the top: (36, -38) for a
    // side of 92.
    if (!page.levelView.empty())
        portrait.add(std::string(page.levelView), levelBadge(30)).at(side / 2 - 10, 8 - side / 2);
    return portrait;
}

DialogBody confirmBody(const Lesson& lesson)
{
    constexpr float height = 124, textX = 58;
    Symbol card;
    card.add(kit("well", {dialogWidth, height}));
    card.add(portrait(lesson.confirm, 92)).at(-122, -2);
    card.add("txt_skillname", text({226, 34}, plain(23, palette::highlight))).at(textX, -26);
    card.add(kit("gauge", {112, 38})).at(textX + 4, 24);
    card.add(currencyIcon(Currency::Gem, 44)).at(textX - 38, 24);
    card.add(text({60, 32}, plain(24), std::to_string(lesson.gems))).at(textX + 18, 24);

    // The gems are paid on top of either price below.
    Symbol body;
    // The body is 142 high, from -71 to 71. Moving the card of 124 up by 9 puts it at the top and
    // leaves 18 below for the plus.
    body.add(std::move(card)).at(0, -9);
    body.add(picture("icons/plus", 26)).at(0, height / 2 + 5);
    return {lesson.confirm.page, height + 18, std::move(body)};
}

DialogBody doneBody(const Lesson& lesson)
{
    // A gain line makes the body 262 high instead of 232. The other parts hang from the top and
    // the flavour text from the bottom, so the line gets its room between them.
    const float gainHeight = lesson.gainKey.empty() ? 0 : 30, height = 232 + gainHeight, top = -height / 2;
    Symbol body;
    body.add(prizeRays(200)).at(0, top + 72);
    body.add(portrait(lesson.done, 108)).at(0, top + 72).motion(bump(1.6F));
    body.add("txt_skillname", text({dialogWidth, 34}, outlined(24))).at(0, top + 160);
    if (!lesson.gainKey.empty())
        addLanguageText(body, lesson.gainKey, {dialogWidth, 28}, plain(19, palette::green)).at(0, top + 192);
    addFlavourField(body, lesson.done.page).at(0, height / 2 - 24);
    return {lesson.done.page, height, std::move(body)};
}

DialogBody useRewardBody()
{
    Symbol body;
    body.add(prizeRays(200, palette::of(Element::Water)));
    body.add(picture("items/gem2", 120)).motion(bump(1.6F));
    return {DialogPage::UseReward, 160, std::move(body)};
}

} // namespace

void addSkillDialogBodies(DialogBodies& bodies)
{
    for (const Lesson* lesson : allLessons) {
        bodies.push_back(confirmBody(*lesson));
        bodies.push_back(doneBody(*lesson));
    }
    bodies.push_back(useRewardBody());
}

} // namespace tessaloom::game
