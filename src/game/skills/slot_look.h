#pragma once

#include "game/data/skill.h"
#include "game/ui/widgets.h"

// One place of a skill book: the slot that holds a skill's picture, and the badge on its corner.

namespace tessaloom::game {

/// The colour of an element's page and of its sockets. It is deep, so that the pictures stand out on it.
clip::Color pageColor(Element element);

/// The picture of every skill at the size of a slot, to be shared by all slots of a book.
clip::Content slotPictures();
/// A slot with a frame for each `SlotFrame`.
Symbol slotLook(Element element, SkillKind kind, const clip::Content& pictures);

/// A badge with a frame for each `BadgeFrame`, and where it stands from the middle of its slot.
Symbol slotBadgeLook();
inline constexpr Point slotBadgeOffset{23, -28};

} // namespace tessaloom::game
