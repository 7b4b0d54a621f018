/*
 * Draws the menu's mission page as a tree of symbols, without any mission's data. One row is built
 * from smaller symbols and placed once per slot, and the code that runs the page finds the row's
 * parts by name to write figures, pick frames and show or hide them. Parts that differ by mission
 * type have one frame per type number, while the captions have one per language. Renaming a part
 * or reordering its frames therefore needs the same change where the rows are filled.
 */
#include "game/progression/mission_look.h"

#include "game/data/state/missions.h"
#include "game/menu/menu_look.h"
#include "game/progression/reward_look.h"
#include "game/texts/catalogue.h"
#include "game/ui/buttons.h"
#include "game/ui/motions.h"
#include "game/ui/progress_bar.h"

namespace tessaloom::game {
namespace {

constexpr Size rowSize{424, 160};
// Rows are 160 tall and stand 166 apart, which leaves a gap of 6 between two cards.
constexpr float rowPitch = 166;
/// Light enough for the lit card of a finished mission.
constexpr clip::Color guideColor = clip::rgb(0xf3e2c7);
/// Where the prize, the receive button and the done tag take turns.
constexpr Point prizeCentre{146, 38};

/// One of the three figures along a row's bottom.
struct Column {
    // The field is the name of the row's child that takes the figure, and x is the centre of both
    // the caption and the figure.
    std::string_view captionKey, field;
    float x, width;
    clip::Color color;
};

constexpr Column columns[] = {{"67", "txt_endnum", -160, 68, palette::white},
                              {"67.2", "txt_progress", -84, 76, palette::green},
                              {"67.3", "txt_reward", 22, 112, palette::gold}};

Symbol columnCaptions()
{
    Symbol captions(allLanguages.size());
    captions.localized();
    for (const Language language : allLanguages)
        for (const Column& column : columns)
            captions.add(text({column.width, 20}, plain(14, palette::tan), languageText(column.captionKey)[language]))
                .at(column.x, 0)
                .frame(numberOf(language));
    return captions;
}

/// A goal is one line however long, so it has the card's width to itself, under the icon and the name.
constexpr clip::Rect guideArea{-200, -27, 400, 24};
/// The icon and the name share the band above it.
constexpr float iconSide = 50, headY = -51, nameLeft = -148;

Symbol guideText()
{
    // The goals' texts are numbered on from here: type number 1 takes text "68" and number 7 takes
    // "74".
    constexpr int keyBeforeFirst = 67;
    Symbol guide(missionTypeCount);
    guide.stopEverywhere();
    for (const MissionType type : allMissionTypes)
        addLanguageText(guide, std::to_string(keyBeforeFirst + numberOf(type)), guideArea.size(),
                        plain(14.5F, guideColor, Align::Start))
            .frame(numberOf(type));
    return guide;
}

// The pictures stand in the order of the type numbers, because the page picks the frame by that
// number.
Symbol typeIcon()
{
    return pictureFrames({"icons/swords", "icons/gem", "icons/gold", "icons/cross_attack", "monsters/monster1",
                          "monsters/monster2", "icons/train"},
                         iconSide - 8);
}

Symbol receiveButton()
{
    Symbol button = buttonFace(ButtonColor::Green, {108, 60});
    button.add(textClip({"받기", "Receive", "受け取る"}, {92, 36}, outlined(21))).at(0, captionLift);
    return button;
}

Symbol doneTag()
{
    constexpr Localized done{"완료!", "Complete!", "完了!"};
    // The check is given no frame, so it stays up in every language while the caption below it
    // changes.
    Symbol tag(allLanguages.size());
    tag.localized().add(picture("icons/check", 44)).at(0, -12);
    for (const Language language : allLanguages)
        tag.add(text({100, 28}, outlined(19, palette::green), done[language])).at(0, 20).frame(numberOf(language));
    return tag;
}

// Parts added later lie on top, so the lit card covers the plain one but stays under the texts and
// the button.
Symbol missionRow()
{
    Symbol row;
    row.add(kit("card", rowSize));
    row.add("mc_effect", kit("card_selected", rowSize)).untouchable();
    // The icon's centre comes to -200 + 25 = -175, and the name gets 200 + 148 = 348 units of
    // width.
    constexpr float iconX = guideArea.left + iconSide / 2, nameWidth = guideArea.right() - nameLeft;
    row.add(kit("slot", {iconSide, iconSide})).at(iconX, headY);
    row.add("mc_icon", typeIcon()).at(iconX, headY);
    row.add("txt_name", text({nameWidth, 28}, outlined(20, palette::white, Align::Start)))
        .at(nameLeft + nameWidth / 2, headY);
    row.add("mc_guidetext", guideText()).at(guideArea.centre());

    row.add(kit("well", {286, 66})).at(-57, 38);
    row.add("mc_languagetext67", columnCaptions()).at(0, 19);
    for (const Column& column : columns)
        row.add(std::string(column.field), text({column.width, 26}, plain(20, column.color))).at(column.x, 40);
    row.add("mc_gauge", progressBar({270, 10}, palette::green)).at(-57, 60);

    row.add("mc_prize", missionPrize(68)).at(prizeCentre);
    row.add("btn_receive", receiveButton()).at(prizeCentre).motion(times(4, pulse(1.07F, 26)));
    row.add("mc_endtext", doneTag()).at(prizeCentre).posed({.rotation = -6});
    return row;
}

} // namespace

Symbol missionPageLook()
{
    Symbol page;
    addMenuTitle(page, "66");
    const clip::Content row = missionRow();
    // With three slots the rows' centres fall at 218, 384 and 550, so the last card ends at 630,
    // above the line of text at 653.
    for (int slot = 1; slot <= missionSlotCount; ++slot)
        page.add(numbered("mc_missionclip", slot), row)
            .at(stageCentre.x, 218 + rowPitch * static_cast<float>(slot - 1))
            .motion(popIn(2 * slot));
    addLanguageText(page, "76", {404, 24}, plain(14, palette::tan)).at(stageCentre.x, 653);
    return page;
}

// Starts at 2.4 times the size, turned and unseen, overshoots to 0.92 on frame 6 and comes to rest
// on frame 11.
clip::Motion stampDown()
{
    return {
        {{0, {.scale = 2.4F, .rotation = -16, .opacity = 0}}, {6, {.scale = 0.92F}, Ease::In}, {11, {}, Ease::Out}}};
}

} // namespace tessaloom::game
