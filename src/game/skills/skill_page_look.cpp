/*
 * Builds the skill page: title, book with highlights and level badges, slot buttons, and the card
 * of the selected skill. What changes later is laid out on frames beforehand, so the page's code
 * only has to pick a frame: one for each highlighted skill, one for each level, and one for each
 * state of the train button. Frame 1 of these is the state without a selection.
 */
#include "game/skills/skill_page_look.h"

#include "game/menu/menu_look.h"
#include "game/skills/book_look.h"
#include "game/ui/buttons.h"
#include "game/ui/motions.h"

namespace tessaloom::game {
namespace {

Symbol highlightLook(SkillKind kind)
{
    constexpr float side = BookLayout::slotSide + 12;
    // One frame more than there are skills, because frame 1 stays empty; the highlight of skill n
    // is on frame n + 1.
    Symbol highlight(countOf(kind) + 1);
    highlight.stopEverywhere();
    for (int number = 1; number <= countOf(kind); ++number)
        highlight.add(kit("selection", {side, side}))
            .at(skillBookLayout.slot(kind, number))
            .frame(number + 1)
            .motion(bump(1.2F));
    return highlight;
}

constexpr Localized chooseText{"스킬을 선택하세요", "Choose a skill", "スキルを選んでください"};

/// Ten pips, of which frame n + 1 lights n. With none lit there is no selection, and it asks for one.
Symbol levelPips()
{
    constexpr float pitch = 17;
    Symbol pips(maxSkillLevel + 1);
    pips.stopEverywhere();
    pips.add(textClip(chooseText, {184, 28}, plain(19, palette::tan))).at(0, -30).frame(1);
    for (int level = 1; level <= maxSkillLevel; ++level) {
        // Centres the row: with ten pips the middle is 5.5, so the first lies at -4.5 * 17 = -76.5
        // and the last at 76.5.
        const float x = (static_cast<float>(level) - (maxSkillLevel + 1) / 2.F) * pitch;
        pips.add(picture("effects/spark", 20)).at(x, 0).posed({.tint = clip::rgb(0x43304a)});
        // The lit pip covers the dark one from its own level's frame to the end, so frame 4 lights
        // pips 1 to 3. The argument of popIn grows with the level, in pairs: 0, 1, 1, 2, 2.
        pips.add(picture("effects/spark", 22))
            .at(x, 0)
            .posed({.tint = palette::gold})
            .frames(level + 1, maxSkillLevel + 1)
            .motion(popIn(level / 2));
    }
    return pips;
}

Symbol trainButton()
{
    constexpr Size size{104, 112};
    constexpr int disabled = numberOf(TrainFrame::Disabled), enabled = numberOf(TrainFrame::Enabled);
    TextStyle caption = outlined(17);
    caption.lineHeight = 1.05F;

    Symbol button(enabled);
    button.stopEverywhere().button();
    button.add(kit("button_grey", size)).posed({.opacity = 0.55F}).frame(disabled);
    button.add(picture("icons/train", 60)).at(0, -4).posed({.opacity = 0.45F, .tint = palette::grey}).frame(disabled);
    button.add(kit("button_gold", size)).frame(enabled);
    button.add(picture("icons/train", 54)).at(0, -23).frame(enabled).motion(bump(1.4F)).untouchable();
    addLanguageText(button, "42", {size.width - 14, 40}, caption).at(0, 23).frame(enabled);
    // It lies over both states, so a press arrives while the button is disabled as well;
    // mcSkillbuttonclip checks the frame for that reason.
    addBlankButton(button, size);
    return button;
}

Symbol selectionCard()
{
    constexpr float pictureX = -153, textX = -7, textWidth = 190;
    Symbol card;
    card.add(kit("card", skillCardArea.size()));
    card.add(kit("well", {304, 112})).at(-51, 0);
    card.add(kit("slot", {82, 82})).at(pictureX, 0);
    card.add(picture("icons/menu_skill", 46)).at(pictureX, 0).posed({.opacity = 0.3F});
    card.add("mc_skillpicture", skillFrames(76)).at(pictureX, 0);
    card.add("txt_skillname", text({textWidth, 32}, plain(22, palette::highlight))).at(textX, -31);
    card.add("mc_skillpips", levelPips()).at(textX, 0);
    card.add("txt_skillnum", text({textWidth, 28}, plain(18))).at(textX, 31);
    card.add("mc_skillbuttonclip", trainButton()).at(155, 0);
    return card;
}

} // namespace

Symbol skillPageLook()
{
    Symbol book = bookLook(skillBookLayout);
    // The highlights go into the book before the badges, so that the levels stay readable on top,
    // and they take no presses from the slots.
    for (const SkillKind kind : allSkillKinds)
        book.add(std::string(highlightName(kind)), highlightLook(kind)).untouchable();
    addLevelBadges(book, skillBookLayout);

    Symbol page;
    addMenuTitle(page, "25");
    addBook(page, skillBookLayout, skillBookNames, std::move(book));
    addSlotButtons(page, skillBookLayout, skillBookNames);
    page.add(selectionCard()).at(skillCardArea.centre());
    return page;
}

} // namespace tessaloom::game
