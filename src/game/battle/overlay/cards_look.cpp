/*
 * Draws the two cards that introduce a stage. Both use the same panel with a ribbon, and the frame
 * on which the clip stops chooses the content. The monster card shares one face between its
 * monsters and adds a portrait and three element emblems for each; its name and element texts are
 * left as fields to fill in. The guide card brings its pictures and translated texts with it.
 * Coordinates count from the middle of the panel.
 */
#include "game/battle/overlay/card_rules.h"
#include "game/battle/overlay/overlay_look.h"
#include "game/data/tables/monsters.h"
#include "game/texts/catalogue.h"
#include "game/ui/element_emblem.h"
#include "game/ui/motions.h"
#include "game/ui/widgets.h"

#include <algorithm>

namespace tessaloom::game {
namespace {

constexpr float innerWidth = 372;
constexpr Point headingPlace{0, -cardSize.height / 2 + 14};
constexpr Size headingBox{380, 42};

Symbol cardPanel(std::string_view ribbon)
{
    Symbol panel;
    panel.add(kit("panel", cardSize));
    panel.add(kit(ribbon, {464, 68})).at(headingPlace + Point{0, 4});
    return panel;
}

// The monster card.

constexpr float firstLineY = 48, lineStep = 52;

// Lines count from 1 and go downwards: 48, 100 and 152 for the three lines.
constexpr float lineY(int line)
{
    return firstLineY + static_cast<float>(line - 1) * lineStep;
}

/// The monster at home: the two skeletons and then two monsters to an area, and one to a dungeon floor.
Symbol portrait(int monster)
{
    constexpr Size window{innerWidth - 14, 222};
    // The dungeon keepers are the last monsters of the table, so this is 1 for the first keeper
    // and zero or less for a monster of the areas.
    const int floor = monster - (monsterCount - dungeonMap.areas);
    // Integer division undoes the numbering in cardsOf: monsters 3 and 4 give area 1, 5 and 6 give
    // area 2. Monsters 1 and 2 give 0, which is raised to 1.
    Symbol scene = floor > 0 ? landscapeWindow(GameType::Dungeon, floor, window)
                             : landscapeWindow(GameType::Area, std::max(1, (monster - 1) / 2), window);
    Symbol figure;
    figure.add(picture(numbered("monsters/monster", monster), {170, 204})).pivot(0, 102).motion(times(4, breathe(40)));
    scene.add(std::move(figure))
        .at(0, 104)
        .motion({{{4, {.scale = 0.5F, .opacity = 0, .flash = 1}}, {14, {}, Ease::Back}}});
    return scene;
}

// The guide card.

constexpr float exampleY = -140, captionY = -52, bodyY = 92;

/// One text clip of several blocks: the body, and a caption under each picture. The player may write on each.
Symbol guideTexts(const std::string& key, const std::vector<float>& captionXs)
{
    const bool isSingle = captionXs.size() == 1;
    Symbol texts(allLanguages.size());
    texts.localized();
    texts.add(editableTextClip(languageText(key), {innerWidth, 164}, plain(22, palette::tan))).at(0, bodyY);
    // The body counts as the first block, so captions start at 2: for key 123 with three pictures
    // they are 123.2, 123.3 and 123.4.
    for (int block = 2; const float x : captionXs)
        texts
            .add(editableTextClip(languageText(numbered(key + ".", block++)), {isSingle ? innerWidth : 118, 52},
                                  outlined(isSingle ? 24 : 17)))
            .at(x, captionY);
    return texts;
}

void addShownPiece(Symbol& page, const char* name, Point place, float side, clip::Color glow, int delay)
{
    page.add(picture("effects/glow", side * 1.9F)).at(place).posed({.tint = glow}).motion(fadeIn(8, delay));
    page.add(picture(name, side)).at(place).motion(popIn(delay));
}

Symbol bonusGuide()
{
    constexpr std::array pieces{"board/bonus_vital", "board/bonus_action", "board/bonus_reset"};
    const std::vector<float> places{-120, 0, 120};
    Symbol page;
    for (std::size_t piece = 0; piece < pieces.size(); ++piece)
        addShownPiece(page, pieces[piece], {places[piece], exampleY}, 92, palette::gold,
                      4 + 3 * static_cast<int>(piece));
    page.add("mc_languagetext123", guideTexts("123", places));
    return page;
}

/// One piece in the middle of a row of the board.
Symbol rowGuide(const std::string& key, const char* piece, clip::Color glow)
{
    // The emblems are 54 wide, so the inner two leave -63 to 63 free, just enough for the piece of
    // 116 in the middle.
    constexpr std::pair<float, Element> neighbours[] = {
        {-148, Element::Water}, {-90, Element::Fire}, {90, Element::Tree}, {148, Element::Earth}};
    Symbol page;
    for (const auto& [x, element] : neighbours)
        page.add(elementEmblem(element, 54)).at(x, exampleY).posed({.opacity = 0.6F});
    addShownPiece(page, piece, {0, exampleY}, 116, glow, 4);
    page.add("mc_languagetext" + key, guideTexts(key, {0}));
    return page;
}

} // namespace

Symbol monsterCardLook()
{
    constexpr int first = monsterCardFrame(1), last = monsterCardFrame(monsterCount);
    Symbol face = cardPanel("ribbon");
    face.add("txt_name", text(headingBox, outlined(26))).at(headingPlace);
    for (int line = 1; line <= 3; ++line) {
        face.add(kit("well", {innerWidth, lineStep - 4})).at(0, lineY(line));
        face.add(numbered("txt_p", line), text({150, 36}, plain(22, palette::white, Align::Start)))
            .at(100, lineY(line));
    }
    TextStyle legend = plain(22, palette::tan, Align::Start);
    // One text holds the legend for the three lines, so its line height must match the step of the
    // wells: 52 / 22, about 2.36 times the font size.
    legend.lineHeight = lineStep / legend.size;
    face.add("mc_languagetext126", editableTextClip(languageText("126"), {130, 3 * lineStep + 8}, legend))
        .at(-100, lineY(2));

    Symbol card(last);
    card.stopEverywhere().add(std::move(face)).frames(first, last);
    for (int monster = 1; monster <= monsterCount; ++monster) {
        const int frame = monsterCardFrame(monster);
        card.add(portrait(monster)).at(0, -104).frame(frame);
        // monsterView writes its texts in this same order, so emblem and name agree on a line. The
        // emblems pop in at steps 9, 12 and 15.
        for (int line = 1; const Element element : elementLines(monsterRecord(monster).element)) {
            card.add(elementEmblem(element, 36)).at(-2, lineY(line)).frame(frame).motion(popIn(6 + 3 * line));
            ++line;
        }
    }
    return card;
}

Symbol guideCardLook()
{
    using enum Guide;
    // DarkMagic has the highest number, which makes it the frame count; a guide added after it
    // must take its place here.
    Symbol card(numberOf(DarkMagic));
    card.stopEverywhere().add(cardPanel("ribbon_blue"));
    card.add(textClip({"도움말", "GUIDE", "ガイド"}, headingBox, outlined(26))).at(headingPlace);
    card.add(kit("well", {innerWidth + 8, 212})).at(0, -116);
    card.add(bonusGuide()).frame(numberOf(BonusPieces));
    card.add(rowGuide("124", "board/lucky", palette::gold)).frame(numberOf(LuckyPiece));
    card.add(rowGuide("125", "board/dark_magic", palette::red)).frame(numberOf(DarkMagic));
    return card;
}

} // namespace tessaloom::game
