#include "game/dialogs/exit_popup.h"
#include "game/texts/catalogue.h"
#include "game/texts/markup.h"
#include "game/ui/buttons.h"

namespace tessaloom::game {
namespace {

Symbol moreGamesBanner(int number)
{
    constexpr Size size{180, 110};
    const auto caption = [](clip::Color color) { return text({170, 26}, outlined(17, color), "More Game Play!"); };
    Symbol banner(18);
    banner.button().add(picture(numbered("scenes/banner", number), size));
    banner.add(caption(palette::white)).at(0, 68).frames(1, 5).frames(10, 14);
    banner.add(caption(palette::gold)).at(0, 68).frames(6, 9).frames(15, 18);
    addBlankButton(banner, {size.width, size.height + 28}).at(0, 14);
    return banner;
}

/// The question, and under it the note on lives in smaller type.
Symbol question()
{
    Symbol frames(allLanguages.size());
    frames.localized();
    for (const Language language : allLanguages) {
        clip::TextBlock block{{380, 112}, plain(23, palette::tan), {}};
        block.lines = parseMarkup(languageText("122")[language]);
        for (std::size_t line = 1; line < block.lines.size(); ++line) block.lines[line].size = 16;
        frames.add(std::move(block)).frame(numberOf(language));
    }
    return frames;
}

} // namespace

Symbol exitPopupLook()
{
    Symbol popup;
    addScrim(popup);
    popup.add(kit("panel", {432, 420})).at(stageCentre);
    popup.add("mc_languagetext122", question()).at(240, 276);
    popup.add(currencyIcon(Currency::Life, 48)).at(108, 300);
    popup.add("btn_yes1", labelButton("YES")).at(154, 372);
    popup.add("btn_no1", labelButton("NO")).at(326, 372);
    for (const int number : {1, 2})
        popup.add(numbered("mc_down", number), moreGamesBanner(number)).at(number == 1 ? 144 : 336, 484);
    return popup;
}

} // namespace tessaloom::game
