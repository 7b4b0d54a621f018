#pragma once

#include "game/skills/book_names.h"
#include "game/skills/layout.h"
#include "game/ui/widgets.h"

namespace tessaloom::game {

/// A book with the slots of element n on its frame n.
Symbol bookLook(const BookLayout& layout);
/// Adds one content for each place of the book's page, at an offset from the middle of its slot.
void addToEachPlace(Symbol& owner, const BookLayout& layout, const PlaceNames& names, const clip::Content& content,
                    Point offset = {});
void addLevelBadges(Symbol& book, const BookLayout& layout);

/// Adds a book and its element tabs to a page of the menu.
void addBook(Symbol& page, const BookLayout& layout, const BookNames& names, Symbol book);
/// Adds the unseen buttons that lie over a book's slots.
void addSlotButtons(Symbol& page, const BookLayout& layout, const BookNames& names);

/// How a skill's place comes up when the page is turned: each a little after the one before.
clip::Motion placeEntrance(Skill skill);

} // namespace tessaloom::game
