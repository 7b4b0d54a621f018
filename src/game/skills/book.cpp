/*
 * Works the element-paged skill book for the menu pages that have one, told apart by the BookNames
 * they pass. The book clip's frame is the element that shows, and turnTo keeps the tabs, that
 * frame and the selection's isSkillFrameNum in step. Slots belong to one element's page, while
 * buttons, badges and counts serve all pages, so they are wired once and looked up by place. After
 * turnTo the caller fills the page with showSlot and showLevel.
 */
#include "game/skills/book.h"

#include "game/skills/book_look.h"
#include "game/ui/buttons.h"

namespace tessaloom::game {
namespace {

BadgeFrame badgeFrameOf(int haveState)
{
    if (haveState == skillLearnable) return BadgeFrame::Learnable;
    return isLearned(haveState) ? BadgeFrame::Level : BadgeFrame::Empty;
}

} // namespace

void showSkillPicture(Clip& pictures, std::optional<Skill> skill)
{
    // Frame 1 is the blank one, so no skill's code may be 1.
    if (skill)
        pictures.gotoAndStop(skill->code());
    else
        pictures.gotoAndStop(1);
}

SkillBook::SkillBook(Game& game, const BookNames& names) : _game(game), _names(names), _book(game.menu[names.book]) {}

std::vector<Skill> SkillBook::skills() const
{
    std::vector<Skill> all;
    for (const SkillKind kind : allSkillKinds)
        for (const Skill skill : skillsOf(element(), kind)) all.push_back(skill);
    return all;
}

Clip& SkillBook::button(Skill skill) const
{
    // The unseen buttons lie over the book, and those with a face in it.
    const std::string name = _names.buttons(skill);
    Clip* inBook = _book.find(name);
    return inBook ? *inBook : _game.menu[name];
}

Clip& SkillBook::tab(Element element) const
{
    return _game.menu.panel().child(_names.tabs, numberOf(element));
}

void SkillBook::turnTo(Element element) const
{
    for (const Element each : allElements) tab(each).gotoAndStop(each == element ? selectedFrame : normalFrame);
    _game.state.skillSelection.isSkillFrameNum = element;
    // Tabs and selection are set before this test, so they are right even when the book already
    // lies open at the element; only the entrance is left out then.
    if (element == this->element()) return;

    _book.gotoAndStop(numberOf(element));
    // These serve all pages, so they are not made anew with the slots and must be told to come up with them.
    for (const Skill skill : skills())
        for (const PlaceNames& names : {levelBadgeNames, useCountNames, useProgressNames, _names.buttons})
            if (Clip* shared = _book.find(names(skill))) shared->animate(placeEntrance(skill));
}

void SkillBook::showSlot(Skill skill, bool pictured, SlotFrame look) const
{
    slot(skill).gotoAndStop(numberOf(look));
    showSkillPicture(slot(skill)["mc_load"], pictured ? std::optional(skill) : std::nullopt);
}

void SkillBook::showLevel(Skill skill, int haveState) const
{
    Clip& badge = _book[levelBadgeNames(skill)];
    badge["txt_num"].setText(haveState == skillLocked ? "" : std::to_string(haveState));
    badge.gotoAndStop(numberOf(badgeFrameOf(haveState)));
}

void SkillBook::onTab(const std::function<void(Element)>& handler) const
{
    for (const Element element : allElements)
        tab(element)["btn_blank"].onPress([book = *this, element, handler] {
            book._game.screen.focus0();
            if (element != book.element()) handler(element);
        });
}

void SkillBook::onSkill(const std::function<void(Skill)>& handler) const
{
    for (const Skill place : skills())
        button(place).onPress([&game = _game, place, handler] {
            game.screen.focus0();
            // Only the kind and number come from the place; the element is read at the press,
            // since the page may have been turned after the wiring.
            handler({game.state.skillSelection.isSkillFrameNum, place.kind, place.number});
        });
}

} // namespace tessaloom::game
