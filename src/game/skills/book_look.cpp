/*
 * Builds the look of a skill book and of the tabs and buttons around it. bookLook makes one
 * stopped frame per element, with that element's page and slots on it, while the special shelf and
 * whatever addToEachPlace adds are given no frame and so serve all pages. Positions come from a
 * BookLayout and names from PlaceNames, which keeps badges and buttons on their slots. addBook
 * puts the finished book on a menu page, after its tabs.
 */
#include "game/skills/book_look.h"

#include "game/skills/slot_look.h"
#include "game/ui/buttons.h"
#include "game/ui/element_emblem.h"
#include "game/ui/motions.h"

namespace tessaloom::game {
namespace {

constexpr Localized specialSkillsText{"스페셜\n스킬", "Special\nskills", "スペシャル\nスキル"};

Symbol elementTab(Element element, Size size)
{
    constexpr int fireKey = 26;
    // Elements count from 1 and have two keys each, normal and selected: 26 and 27 for the first,
    // 28 and 29 for the second.
    const int normalKey = fireKey + 2 * (numberOf(element) - 1);
    const Size caption{size.width - 7, 27};
    TextStyle style = outlined(12.5F, palette::tan);
    style.lineHeight = 0.95F;

    Symbol tab(selectedFrame);
    tab.stopEverywhere().button();
    // Four lower than the selected tab but moved down by 2, so both end on the same bottom line:
    // at height 64 this one spans -28 to 32, the selected one -32 to 32.
    tab.add(kit("tab", {size.width, size.height - 4})).at(0, 2).frame(normalFrame);
    tab.add(elementEmblem(element, 26)).at(0, -9).frame(normalFrame);
    addLanguageText(tab, std::to_string(normalKey), caption, style).at(0, 17).frame(normalFrame);

    // The style is shared, so its colour may change only after the normal caption has been added.
    style.color = palette::highlight;
    tab.add(kit("tab_selected", size)).frame(selectedFrame);
    tab.add(elementEmblem(element, 32)).at(0, -13).frame(selectedFrame).motion(bump()).untouchable();
    addLanguageText(tab, std::to_string(normalKey + 1), caption, style).at(0, 17).frame(selectedFrame);
    addBlankButton(tab, size);
    return tab;
}

/// The shelf of the special skills, with a tag that rises from it into the room beside the short row above.
void addShelf(Symbol& book, const BookLayout& layout)
{
    constexpr Size tag{72, 52}, words{62, 30};
    const clip::Rect shelf = layout.rows(SkillKind::Special);
    // The tag is 52 high, so it reaches from 38 above the shelf's top to 14 below it. The shelf is
    // added last and covers that lower end, which is why the words sit 5 higher than the tag's
    // middle.
    const Point tagCentre{shelf.left + tag.width / 2 + 2, shelf.top - 12};
    TextStyle style = plain(13, palette::gold);
    style.lineHeight = 1.05F;
    book.add(kit("velvet", tag)).at(tagCentre);
    book.add(textClip(specialSkillsText, words, style)).at(tagCentre + Point{0, -5});
    book.add(kit("velvet", shelf.size())).at(shelf.centre());
}

void addPage(Symbol& book, const BookLayout& layout, Element element)
{
    const clip::Rect page = layout.page(), rows = layout.rows(SkillKind::Normal);
    book.add(kit("book_page", page.size()))
        .at(page.centre())
        .posed({.tint = pageColor(element)})
        .frame(numberOf(element));
    book.add(picture("effects/glow", rows.size()))
        .at(rows.centre())
        .posed({.opacity = 0.45F, .tint = palette::of(element)})
        .frame(numberOf(element));
}

} // namespace

Symbol bookLook(const BookLayout& layout)
{
    Symbol book(elementCount);
    book.stopEverywhere();
    // Pages and shelf go in before the slots, which have to lie over them.
    for (const Element element : allElements) addPage(book, layout, element);
    addShelf(book, layout);

    const clip::Content pictures = slotPictures();
    for (const Element element : allElements)
        for (const SkillKind kind : allSkillKinds) {
            const clip::Content slot = slotLook(element, kind, pictures);
            for (const Skill skill : skillsOf(element, kind))
                book.add(slotName(skill), slot)
                    .at(layout.slot(kind, skill.number))
                    .frame(numberOf(element))
                    .motion(placeEntrance(skill));
            // Names beyond the normal skills still get a clip, hidden and without a position. With
            // seven normal skills and twelve places these are 8 to 12; for special skills the
            // condition fails at once.
            for (int spare = normalSkillCount + 1; kind == SkillKind::Normal && spare <= slotNames.normalPlaces;
                 ++spare)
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
    // Does nothing for a family with no spare places, which is the default of PlaceNames.
    for (int spare = normalSkillCount + 1; spare <= names.normalPlaces; ++spare)
        owner.add(names(SkillKind::Normal, spare), content).hidden();
}

void addLevelBadges(Symbol& book, const BookLayout& layout)
{
    addToEachPlace(book, layout, levelBadgeNames, slotBadgeLook(), slotBadgeOffset);
}

void addBook(Symbol& page, const BookLayout& layout, const BookNames& names, Symbol book)
{
    const clip::Rect tabs = layout.tabs();
    const Size size{(tabs.width - 2 * BookLayout::margin) / elementCount, tabs.height};
    // x is the middle of a tab, so it starts half a tab inside the margin and moves on by a whole
    // one.
    for (float x = tabs.left + BookLayout::margin + size.width / 2; const Element element : allElements) {
        page.add(numbered(names.tabs, numberOf(element)), elementTab(element, size)).at(x, tabs.centre().y + 1);
        x += size.width;
    }
    page.add(std::string(names.book), std::move(book));
}

void addSlotButtons(Symbol& page, const BookLayout& layout, const BookNames& names)
{
    // Special slots stand one pitch, 82, apart, so their areas meet without gap or overlap; normal
    // ones stand 82 * 1.16 = 95.12 apart.
    addToEachPlace(page, layout, names.buttons, clip::HitArea{{BookLayout::pitch, BookLayout::pitch}});
}

clip::Motion placeEntrance(Skill skill)
{
    // Specials count on after the normal skills, and integer division groups the places. With
    // seven normal skills, normal 1 and 2 get step 0, 3 to 5 step 1, 6 and 7 step 2, as does
    // special 1; special 5 gets 12 / 3 = 4.
    return popIn((skill.number + (skill.isSpecial() ? normalSkillCount : 0)) / 3);
}

} // namespace tessaloom::game
