#include "game/skills/book_look.h"

#include "game/ui/buttons.h"
#include "game/ui/level_badge.h"
#include "game/ui/motions.h"

namespace tessaloom::game {
namespace {

constexpr Size slotSize{BookLayout::slotSide, BookLayout::slotSide};
constexpr float pictureSide = BookLayout::slotSide - 6;
/// A page has room for more normal skills than there are. The spare places stay hidden.
constexpr int normalPlaceCount = 12;

clip::Picture emblem(Element element, float side)
{
    return picture("elements/" + std::string(wordOf(element)), side);
}

Symbol elementTab(Element element, Size size)
{
    constexpr int fireKey = 26;
    const int normalKey = fireKey + 2 * (numberOf(element) - 1);
    const Size caption{size.width - 7, 27};
    TextStyle style = outlined(12.5F, palette::tan);
    style.lineHeight = 0.95F;

    Symbol tab(selectedFrame);
    tab.stopEverywhere().button();
    tab.add(kit("tab", {size.width, size.height - 4})).at(0, 2).frame(normalFrame);
    tab.add(emblem(element, 26)).at(0, -9).frame(normalFrame);
    addLanguageText(tab, std::to_string(normalKey), caption, style).at(0, 17).frame(normalFrame);

    style.color = palette::highlight;
    tab.add(kit("tab_selected", size)).frame(selectedFrame);
    tab.add(emblem(element, 32)).at(0, -13).frame(selectedFrame).motion(bump()).untouchable();
    addLanguageText(tab, std::to_string(normalKey + 1), caption, style).at(0, 17).frame(selectedFrame);
    addBlankButton(tab, size);
    return tab;
}

/// The states of a slot, which lie over its picture.
void addSlotStates(Symbol& slot, SkillKind kind)
{
    constexpr int learnable = numberOf(SlotFrame::Learnable), locked = numberOf(SlotFrame::Locked),
                  equipped = numberOf(SlotFrame::Equipped);
    constexpr Size caption{pictureSide - 2, 40};
    TextStyle style = outlined(13, palette::highlight);
    style.lineHeight = 1.1F;

    slot.add(kit("well", {pictureSide, pictureSide})).posed({.opacity = 0.58F}).frame(learnable).frame(equipped);
    slot.add(text(caption, style, "스킬\n배우기")).at(0, 4).frame(learnable);
    slot.add(picture("icons/plus", 26))
        .at(25, -25)
        .posed({.tint = palette::green})
        .frame(learnable)
        .motion(times(4, pulse(1.25F, 24)))
        .untouchable();

    slot.add(kit("slot", slotSize)).frame(locked);
    slot.add(picture("icons/lock", 32)).at(0, -10).frame(locked);
    slot.add(text({28, 20}, plain(13, palette::tan, Align::End), "LV.")).at(-14, 18).frame(locked);
    slot.add("txt_num", text({26, 22}, plain(16, palette::white, Align::Start))).at(14, 17).frame(locked);

    addLanguageText(slot, kind == SkillKind::Normal ? "158" : "159", caption, style).at(0, -1).frame(equipped);
    slot.add(picture("icons/check", 26)).at(27, -28).frame(equipped).motion(bump(1.8F)).untouchable();
}

Symbol slotLook(Element element, SkillKind kind, const clip::Content& pictures)
{
    Symbol slot(numberOf(SlotFrame::Equipped));
    slot.stopEverywhere();
    slot.add(kit("slot", slotSize));
    slot.add(emblem(element, 32)).posed({.opacity = 0.16F});
    slot.add("mc_load", pictures);
    addSlotStates(slot, kind);
    return slot;
}

} // namespace

Symbol bookLook(const BookLayout& layout)
{
    const clip::Rect page = layout.page(), shelf = layout.rows(SkillKind::Special);
    const clip::Content pictures = skillFrames(pictureSide);
    Symbol book(elementCount);
    book.stopEverywhere();
    book.add(kit("well", page.size())).at(page.centre());
    for (const Element element : allElements)
        book.add(picture("effects/glow", {page.width, layout.rows(SkillKind::Normal).height}))
            .at(layout.rows(SkillKind::Normal).centre())
            .posed({.opacity = 0.4F, .tint = palette::of(element)})
            .frame(numberOf(element));
    book.add(kit("card", shelf.size())).at(shelf.centre());

    for (const Element element : allElements)
        for (const SkillKind kind : allSkillKinds) {
            const clip::Content slot = slotLook(element, kind, pictures);
            for (const Skill skill : skillsOf(element, kind))
                book.add(slotName(skill), slot)
                    .at(layout.slot(kind, skill.number))
                    .frame(numberOf(element))
                    .motion(placeEntrance(skill));
            for (int spare = normalSkillCount + 1; kind == SkillKind::Normal && spare <= normalPlaceCount; ++spare)
                book.add(slotName({element, kind, spare}), slot).frame(numberOf(element)).hidden();
        }
    return book;
}

void addToEachPlace(Symbol& owner, const BookLayout& layout, const PlaceNames& names, const clip::Content& content,
                    Point offset)
{
    for (const SkillKind kind : allSkillKinds)
        for (int number = 1; number <= countOf(kind); ++number)
            owner.add(names(kind, number), content).at(layout.slot(kind, number) + offset);
    for (int spare = normalSkillCount + 1; spare <= normalPlaceCount; ++spare)
        owner.add(names(SkillKind::Normal, spare), content).hidden();
}

void addLevelBadges(Symbol& book, const BookLayout& layout)
{
    addToEachPlace(book, layout, levelBadgeNames, levelBadge(), {21, 27});
}

void addBook(Symbol& page, const BookLayout& layout, const BookNames& names, Symbol book)
{
    const clip::Rect tabs = layout.tabs();
    const Size size{(tabs.width - 2 * BookLayout::margin) / elementCount, tabs.height};
    for (float x = tabs.left + BookLayout::margin + size.width / 2; const Element element : allElements) {
        page.add(numbered(names.tabs, numberOf(element)), elementTab(element, size)).at(x, tabs.centre().y + 1);
        x += size.width;
    }
    page.add(std::string(names.book), std::move(book));
}

void addSlotButtons(Symbol& page, const BookLayout& layout, const BookNames& names)
{
    addToEachPlace(page, layout, names.buttons, clip::HitArea{{BookLayout::pitch, BookLayout::pitch}});
}

clip::Motion placeEntrance(Skill skill)
{
    return popIn((skill.number + (skill.isSpecial() ? normalSkillCount : 0)) / 3);
}

} // namespace tessaloom::game
