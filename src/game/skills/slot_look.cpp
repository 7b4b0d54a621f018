/*
 * Builds a slot of the skill book and its level badge, with one frame for each state. slotLook
 * stacks socket, skill picture, captions and lock; socket and picture are on every frame, while
 * captions and lock appear only on the frames of their states. The book's code then shows a state
 * by picking its frame, and the skill by the frame of mc_load.
 */
#include "game/skills/slot_look.h"

#include "game/skills/book_names.h"
#include "game/skills/layout.h"
#include "game/ui/level_badge.h"
#include "game/ui/motions.h"

namespace tessaloom::game {
namespace {

// Leaves a rim of 2 of the socket on each side.
constexpr float pictureSide = BookLayout::slotSide - 4;

void addSocket(Symbol& slot, Element element, SkillKind kind)
{
    if (kind == SkillKind::Special)
        slot.add(picture("books/special_socket", BookLayout::slotSide));
    else
        slot.add(picture("books/socket", BookLayout::slotSide)).posed({.tint = pageColor(element)});
}

/// The states that have something to say do so on a plate of their own, under the upper half of the dimmed picture.
void addCaptions(Symbol& slot, SkillKind kind)
{
    constexpr int learnable = numberOf(SlotFrame::Learnable), equipped = numberOf(SlotFrame::Equipped);
    constexpr Size plate{BookLayout::slotSide + 2, 34}, words{plate.width - 8, plate.height - 4};
    constexpr float plateY = 21;
    TextStyle style = plain(13);
    style.lineHeight = 1;

    // The two calls add up: the dimming well is on both the learnable and the equipped frame, and
    // on no other.
    slot.add(kit("well", {pictureSide, pictureSide})).posed({.opacity = 0.28F}).frame(learnable).frame(equipped);
    slot.add(kit("caption", plate)).at(0, plateY).posed({.tint = clip::rgb(0x4a9cff)}).frame(learnable);
    slot.add(text(words, style, "스킬\n배우기")).at(0, plateY).frame(learnable);

    slot.add(kit("caption", plate)).at(0, plateY).posed({.tint = clip::rgb(0x48b84a)}).frame(equipped);
    addLanguageText(slot, kind == SkillKind::Normal ? "158" : "159", words, style).at(0, plateY - 1).frame(equipped);
    slot.add(picture("icons/check", 26)).at(-25, -27).frame(equipped).motion(bump(1.8F)).untouchable();
}

void addLock(Symbol& slot)
{
    constexpr int locked = numberOf(SlotFrame::Locked);
    slot.add(kit("slot", {BookLayout::slotSide, BookLayout::slotSide})).frame(locked);
    slot.add(picture("icons/lock", 32)).at(0, -10).frame(locked);
    slot.add(text({28, 20}, plain(13, palette::tan, Align::End), "LV.")).at(-14, 18).frame(locked);
    // Exists on the locked frame only, and fillSkillBook writes the unlock level into it there.
    slot.add("txt_num", text({26, 22}, plain(16, palette::white, Align::Start))).at(14, 17).frame(locked);
}

} // namespace

clip::Color pageColor(Element element)
{
    // Listed in the order of Element, by which they are looked up; a reordered enum would swap the
    // colours of pages and sockets.
    constexpr PerElement<std::uint32_t> colours{0xe0603c, 0x3f86e0, 0x4aa452, 0x38aab0,
                                                0xc08a48, 0x7a68c8, 0xe0b040, 0xb050b8};
    return clip::rgb(colours[element]);
}

// Kept apart from slotLook so that a caller can build the pictures once and pass the same content
// to many slots.
clip::Content slotPictures()
{
    return skillFrames(pictureSide);
}

Symbol slotLook(Element element, SkillKind kind, const clip::Content& pictures)
{
    // The frame count is the number of the last state, so a state added after Equipped has to take
    // its place here.
    Symbol slot(numberOf(SlotFrame::Equipped));
    slot.stopEverywhere();
    addSocket(slot, element, kind);
    slot.add("mc_load", pictures);
    addCaptions(slot, kind);
    addLock(slot);
    return slot;
}

Symbol slotBadgeLook()
{
    constexpr int level = numberOf(BadgeFrame::Level), learnable = numberOf(BadgeFrame::Learnable);
    constexpr float height = 24;
    Symbol badge(learnable);
    badge.stopEverywhere();
    badge.add(levelPlate(height)).frame(level);
    // On both frames, unlike the plate, so the text field can be reached in either state.
    badge.add("txt_num", levelNumber(height));
    // The number of the learnable state is no level, so a plus takes its place.
    badge.add(kit("badge", {30, 30})).frame(learnable);
    // Four pulses draw the eye to a skill that can be learned, and then it rests.
    badge.add(picture("icons/plus", 20)).frame(learnable).motion(times(4, pulse(1.3F, 24)));
    return badge;
}

} // namespace tessaloom::game
