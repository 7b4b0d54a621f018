/*
 * Lays out the overlay's timeline and stacks its parts: the intro on frames 1 to 40, the cards on
 * 41, the victory segment on 42 to 76, the defeat segment on 77 to 111 and the saving sign on 112.
 * The overlay stops at the end of each part until it is sent on. What is added later lies in
 * front, so a scrim has to go in before the page that it sets off.
 */
#include "game/battle/overlay/overlay_look.h"

#include "game/battle/overlay/stage_overlay.h"
#include "game/battle/overlay/tile_wipe.h"
#include "game/ui/buttons.h"
#include "game/ui/motions.h"

namespace tessaloom::game {
namespace {

void addIntro(Symbol& overlay)
{
    constexpr int last = numberOf(OverlayFrame::IntroEnd);
    overlay.add(tileWipeLong(clip::rgb(0x40305e))).frames(1, last);

    Symbol title;
    title.add(picture("effects/glow", 220)).at(0, -84).posed({.opacity = 0.6F, .tint = palette::gold});
    title.add(kit("bar", {stageSize.width, 96}));
    title.add(picture("icons/swords", 104))
        .at(0, -84)
        .motion({{{2, {.scale = 2, .rotation = -40, .opacity = 0}}, {10, {}, Ease::Back}}});
    title.add("txt_area", text({448, 60}, outlined(32, palette::highlight)))
        .at(0, 2)
        .motion({{{1, {.x = 160, .opacity = 0}}, {9, {}, Ease::Out}}});
    // The title opens by frame 6, stands until 36 and has faded out by 40, where the overlay
    // stops, so the stop shows no title.
    overlay.add(std::move(title))
        .at(stageCentre)
        .frames(1, last)
        .timeline(
            {{1, {.scaleY = 0.3F}}, {6, {}, Ease::Back}, {last - 4, {}}, {last, {.y = -24, .opacity = 0}, Ease::In}});
}

void addCardPage(Symbol& overlay)
{
    constexpr int frame = numberOf(OverlayFrame::Cards);
    Symbol page;
    page.add("mc_monsterview", monsterCardLook());
    page.add("mc_guideview", guideCardLook());
    page.add("btn_ok", labelButton("OK", {190, 60})).at(0, cardSize.height / 2 - 58);
    addScrim(overlay, 0.7F).frame(frame).motion(fadeIn(5));
    overlay.add(std::move(page)).at(stageCentre).frame(frame).motion(popIn());
}

void addDataSave(Symbol& overlay)
{
    constexpr int frame = numberOf(OverlayFrame::DataSave);
    Symbol sign;
    sign.add(kit("bar", {stageSize.width, 136}));
    sign.add(picture("icons/spinner", 48)).at(0, -22).motion(spin(30));
    sign.add(text({300, 40}, outlined(26), "Data Save!")).at(0, 30);
    // It fades in late, so that a quick reply never makes it flicker.
    overlay.label(frame, "ready").add(std::move(sign)).at(stageCentre).frame(frame).motion(fadeIn(6, 3));
}

} // namespace

Symbol landscapeWindow(GameType map, int area, Size window)
{
    constexpr float rim = 4, inkRim = 7;
    Symbol view;
    // The mask is on the inner symbol alone, so it does not cut off the rims around it. The
    // landscape is 480 by 230, and a larger window would show the ink behind it.
    view.mask({-window.width / 2, -window.height / 2, window.width, window.height});
    view.add(picture(numbered(map == GameType::Dungeon ? "areas/dungeon" : "areas/area", area), {480, 230}));
    Symbol framed;
    framed.add(kit("card_selected", {window.width + 2 * inkRim, window.height + 2 * inkRim}));
    framed.add(clip::Fill{{window.width + rim, window.height + rim}, palette::ink});
    framed.add(std::move(view));
    return framed;
}

Symbol stageOverlayLook()
{
    using enum OverlayFrame;
    Symbol overlay(numberOf(DataSave));
    for (const OverlayFrame frame : {IntroEnd, Cards, Victory, Defeat, DataSave}) overlay.stopAt(numberOf(frame));
    // Added first, so it lies behind the rest and takes the touches on the stage that no button
    // gets.
    overlay.add(clip::HitArea{stageSize}).at(stageCentre);
    addIntro(overlay);
    addCardPage(overlay);
    addScrim(overlay).frames(numberOf(Cards) + 1, numberOf(DataSave)).motion(fadeIn(8));
    addResultPages(overlay);
    addDataSave(overlay);
    return overlay;
}

} // namespace tessaloom::game
