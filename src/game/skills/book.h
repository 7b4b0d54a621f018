#pragma once

#include "game/core/game.h"
#include "game/skills/book_names.h"

#include <functional>
#include <optional>
#include <vector>

namespace tessaloom::game {

/// Moves a clip of `skillFrames` to a skill, or to its blank frame.
void showSkillPicture(Clip& pictures, std::optional<Skill> skill);

/// A handle on the element-paged book of the menu page that shows. It keeps nothing, and is made where it is needed.
class SkillBook {
public:
    SkillBook(Game& game, const BookNames& names);

    Clip& operator[](std::string_view path) const { return _book[path]; }
    Element element() const { return static_cast<Element>(_book.frame()); }
    /// The twelve skills of the page that shows.
    std::vector<Skill> skills() const;
    Clip& slot(Skill skill) const { return _book[slotName(skill)]; }
    Clip& button(Skill skill) const;

    /// Selects the element's tab and shows its page, which the caller then fills.
    void turnTo(Element element) const;
    /// Shows or leaves out a skill's picture, and gives its slot a look.
    void showSlot(Skill skill, bool pictured, SlotFrame look = SlotFrame::Plain) const;
    /// Writes a skill's state on its badge.
    void showLevel(Skill skill, int haveState) const;

    /// Listens for presses on the tabs that are not selected.
    void onTab(const std::function<void(Element)>& handler) const;
    /// Listens on the twelve buttons, each of which stands for its skill of whichever page shows.
    void onSkill(const std::function<void(Skill)>& handler) const;

private:
    Clip& tab(Element element) const;

    Game& _game;
    const BookNames& _names;
    Clip& _book;
};

} // namespace tessaloom::game
