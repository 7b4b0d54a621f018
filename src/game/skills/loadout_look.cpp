/*
 * Builds the clips of the deck page and the two motions that carry a skill into the deck.
 * loadoutLook places the parts by shared layout areas, under the names by which the page's code
 * finds them. Slots, notice and start button hold their states on frames. flightToDeck and
 * landingInDeck share flightLength and have to be started together, or the skill shows twice or
 * not at all.
 */
#include "game/skills/loadout_look.h"

#include "game/data/state/deck.h"
#include "game/menu/menu_look.h"
#include "game/skills/book_look.h"
#include "game/ui/buttons.h"
#include "game/ui/level_badge.h"

namespace tessaloom::game {
namespace {

constexpr float deckPitch = 68, deckPictureSide = 60;
constexpr int flightLength = 6;

Point deckSlotCentre(int slot)
{
    // Centres the row: with six slots the middle is 3.5, so slot 1 lies at -2.5 * 68 = -170 and
    // slot 6 at 170.
    return loadoutDeckArea.centre() + Point{(static_cast<float>(slot) - (deckSlotCount + 1) / 2.F) * deckPitch, 0};
}

Symbol deckSlot()
{
    constexpr float badgeHeight = 22;
    constexpr Point badge{18, -23};
    TextStyle caption = plain(12.5F, palette::tan);
    caption.lineHeight = 1.1F;

    Symbol slot = skillFrames(deckPictureSide);
    slot.button();
    // Frame 1 is the slot without a skill, so the hint is there and the plate starts at frame 2.
    // The number is on every frame; equipSkillSet blanks its text instead.
    addLanguageText(slot, "61", {deckPictureSide - 6, 36}, caption).frame(1);
    slot.add(levelPlate(badgeHeight)).at(badge).frames(2, slot.frameCount());
    slot.add("txt_num", levelNumber(badgeHeight)).at(badge);
    addBlankButton(slot, {deckPitch, deckPitch});
    return slot;
}

/// It blinks and shakes its head, with a text of its own for each beat.
Symbol incompleteNotice()
{
    constexpr std::string_view beatKeys[] = {"60", "59_1", "59_2", "59_3", "59_8", "59_5", "59_6", "59_7"};
    constexpr int beatLength = 3;
    const Size box = loadoutNoticeArea.size();

    // Frame 1 rests and eight beats of three frames follow: 2 - 1 + 3 * 8 = 25.
    Symbol notice(noticeAlarmFrame - 1 + beatLength * static_cast<int>(std::size(beatKeys)));
    notice.stopAt(1);
    addLanguageText(notice, "59", box, plain(15, palette::tan)).frame(1);
    float swing = 9;
    for (int frame = noticeAlarmFrame; const std::string_view key : beatKeys) {
        // Each beat swings to where the next one starts, so nothing jumps in between: 9 to -6.3,
        // then -6.3 to 4.41. The sign also picks the colour, red for the first beat.
        addLanguageText(notice, key, box, outlined(15, swing > 0 ? palette::red : palette::highlight))
            .frames(frame, frame + beatLength - 1)
            .timeline({{frame, {.x = swing}}, {frame + beatLength, {.x = -swing * 0.7F}}});
        frame += beatLength;
        swing *= -0.7F;
    }
    return notice;
}

Symbol startButton()
{
    constexpr int lastFrame = 20;
    // Parts of the button are placed from its centre, so the page position of the lives is made
    // relative to it.
    constexpr Point heart = livesArea.centre() - startButtonArea.centre();
    const Size size = startButtonArea.size();
    TextStyle caption = outlined(27);
    caption.lineHeight = 1;

    Symbol button(lastFrame);
    button.stopAt(startRestFrame).button();
    button.add(kit("button_green", size))
        .timeline({{startRestFrame, {}}, {startPressedFrame, {.flash = 0.7F}, Ease::Jump}, {12, {}, Ease::Out}});
    button.add(picture("icons/swords", 52))
        .at(-110, captionLift)
        .timeline(
            {{startRestFrame, {}}, {7, {.scale = 1.45F, .rotation = -14}, Ease::Out}, {startCallFrame, {}, Ease::Back}})
        .untouchable();
    addLanguageText(button, "62", {150, 60}, caption).at(-6, captionLift);
    button.add(currencyIcon(Currency::Life, 66))
        .at(heart)
        .timeline({{6, {}}, {11, {.scale = 1.3F, .flash = 0.5F}, Ease::Out}, {startCallFrame, {}, Ease::In}})
        .untouchable();
    button.add("txt_num", text({40, 30}, outlined(22))).at(heart + Point{0, 5});
    button.add("txt_lifetime", text({84, 20}, outlined(15, palette::highlight))).at(heart.x, 20);
    button.add(picture("effects/ring", 120))
        .at(-110, captionLift)
        .frames(startPressedFrame, startCallFrame)
        .timeline({{startPressedFrame, {.scale = 0.3F}}, {startCallFrame, {.scale = 1.4F, .opacity = 0}, Ease::Out}})
        .untouchable();
    return button;
}

} // namespace

Symbol loadoutLook()
{
    // The English title is long for one line, so it has the ribbon's whole face to shrink in.
    constexpr Size titleBox{260, menuTitleBox.height};
    Symbol page;
    addLanguageText(page, "58", titleBox, menuTitleStyle()).at(menuTitleCentre);

    page.add(kit("card_selected", loadoutDeckArea.size())).at(loadoutDeckArea.centre());
    const clip::Content slotLook = deckSlot();
    for (int slot = 1; slot <= deckSlotCount; ++slot) {
        page.add(kit("slot", {deckPitch - 2, deckPitch - 2})).at(deckSlotCentre(slot));
        page.add(numbered("mc_equipskill", slot), slotLook).at(deckSlotCentre(slot));
    }
    page.add("mc_equipskilltext", incompleteNotice()).at(loadoutNoticeArea.centre());

    Symbol book = bookLook(loadoutBookLayout);
    addLevelBadges(book, loadoutBookLayout);
    addBook(page, loadoutBookLayout, loadoutBookNames, std::move(book));
    addSlotButtons(page, loadoutBookLayout, loadoutBookNames);

    // Stays hidden until finishOpening shows it.
    page.add("btn_start", startButton()).at(startButtonArea.centre()).hidden();
    // Added last to fly above book and deck, and untouchable so that it takes no press meant for
    // them.
    page.add("mc_flight", skillFrames(deckPictureSide)).untouchable();
    return page;
}

clip::Motion flightToDeck(Skill skill, int slot)
{
    // A place in the book depends on kind and number, not on the element, so one layout serves
    // every page.
    const Point from = loadoutBookLayout.slot(skill.kind, skill.number), to = deckSlotCentre(slot);
    return {{{0, {.x = from.x, .y = from.y, .scale = 1.25F}},
             {flightLength, {.x = to.x, .y = to.y}},
             {flightLength + 1, {.x = to.x, .y = to.y, .opacity = 0}, Ease::Jump}}};
}

clip::Motion landingInDeck()
{
    // Invisible until the flight arrives on frame 6, then there at 1.25 times its size with a
    // flash, and settled by frame 14.
    return {{{0, {.opacity = 0}},
             {flightLength, {.scale = 1.25F, .flash = 0.6F}, Ease::Jump},
             {flightLength + 8, {}, Ease::Back}}};
}

} // namespace tessaloom::game
