/*
 * Draws the quit question with YES and NO on a scrim, and beneath it two banners for other games.
 */
#include "game/dialogs/exit_popup.h"
#include "game/ui/buttons.h"

#include <span>

namespace tessaloom::game {
namespace {

Symbol moreGamesBanner(int number)
{
    constexpr Size size{180, 110};
    const auto caption = [](clip::Color color) { return text({170, 26}, outlined(17, color), "More Game Play!"); };
    Symbol banner(18);
    banner.button().add(picture(numbered("scenes/banner", number), size));
    // White holds frames 1 to 5 and 10 to 14, gold the rest up to 18, so exactly one caption shows
    // at a time.
    banner.add(caption(palette::white)).at(0, 68).frames(1, 5).frames(10, 14);
    banner.add(caption(palette::gold)).at(0, 68).frames(6, 9).frames(15, 18);
    // Being 28 taller and set 14 lower, it reaches from -55 to 83 and so takes in the caption,
    // too.
    addBlankButton(banner, {size.width, size.height + 28}).at(0, 14);
    return banner;
}

/// The note on lives stands under the question in smaller type.
void shrinkNote(std::vector<clip::TextLine>& lines)
{
    // Needs a text of at least one line, as subspan(1) may not start past the end.
    for (clip::TextLine& line : std::span(lines).subspan(1)) line.size = 16;
}

} // namespace

Symbol exitPopupLook()
{
    Symbol popup;
    addScrim(popup);
    popup.add(kit("panel", {432, 420})).at(stageCentre);
    addLanguageText(popup, "122", {380, 112}, plain(23, palette::tan), shrinkNote).at(240, 276);
    popup.add(currencyIcon(Currency::Life, 48)).at(108, 300);
    popup.add("btn_yes1", labelButton("YES")).at(154, 372);
    popup.add("btn_no1", labelButton("NO")).at(326, 372);
    for (const int number : {1, 2})
        popup.add(numbered("mc_down", number), moreGamesBanner(number)).at(number == 1 ? 144 : 336, 484);
    return popup;
}

} // namespace tessaloom::game
