/*
 * Draws the card that hands over the tutorial's reward, with the hero cheering on top and the
 * prize in a well behind the text.
 */
#include "game/firstrun/tutorial_look.h"
#include "game/ui/buttons.h"
#include "game/ui/motions.h"

namespace tessaloom::game {
namespace {

/// Makes a heading of the first line, and lets the amount stand out.
void styleLines(std::vector<clip::TextLine>& lines)
{
    // Counted from 0, this is the sixth line. Each language's text needs at least six, as at()
    // throws on a shorter one.
    constexpr std::size_t amountLine = 5;
    lines.front().size = 29;
    lines.at(amountLine).size = 42;
}

} // namespace

Symbol rewardCardLook()
{
    // The well, glow and icon hang on this point and move together; the text does not, so its
    // amount line must be kept level with them by hand.
    constexpr Point prize{0, 8};
    Symbol card;
    card.add(picture("effects/rays", 360))
        .at(0, -262)
        .posed({.opacity = 0.7F, .tint = palette::gold})
        .motion({{{0, {}}, {150, {.rotation = 90}, Ease::Out}}});
    card.add(kit("panel", {432, 500})).at(0, 36);
    card.add(picture("hero/cheer", {110, 120}))
        .pivot(0, 53)
        .at(0, -200)
        .posed({.scale = 1.3F})
        .motion(times(4, bob(14, 16)));

    card.add(kit("well", {250, 156})).at(prize + Point{0, -16});
    card.add(picture("effects/glow", 150)).at(prize + Point{-36, 0}).posed({.opacity = 0.6F, .tint = palette::gold});
    card.add(currencyIcon(Currency::Zizod, 84))
        .at(prize + Point{-36, 0})
        .motion({{{6, {.scale = 0.2F, .rotation = -60, .opacity = 0}}, {18, {}, Ease::Back}}});
    addLanguageText(card, "154", {384, 350}, plain(21), styleLines).at(0, 4);
    card.add("btn_tuto33", labelButton("OK", {190, 60})).at(0, 224).motion(times(10, pulse(1.05F, 30)));
    return card;
}

} // namespace tessaloom::game
