/*
 * Builds the game's buttons in layers: a coloured face first, then a word, a catalogue caption or
 * an icon on top. Tabs are made apart from these, as two-frame clips with a face and caption for
 * each state.
 */
#include "game/ui/buttons.h"

#include <algorithm>
#include <array>

namespace tessaloom::game {
namespace {

Size captionBox(Size button)
{
    // The margin keeps letters off the rim: a 150 by 56 button leaves 132 by 46 for its caption.
    return {button.width - 18, button.height - 10};
}

TextStyle captionStyle(Size button)
{
    // Letters follow the height up to a cap of 24: a height of 40 gives 17.6, while 56 would give
    // 24.64 and gets 24.
    return outlined(std::min(24.F, button.height * 0.44F));
}

ButtonColor colorFor(std::string_view word)
{
    if (word == "NO") return ButtonColor::Red;
    if (word == "SHARE") return ButtonColor::Blue;
    return ButtonColor::Green;
}

} // namespace

Symbol buttonFace(ButtonColor color, Size size)
{
    // The order must match `ButtonColor`, whose value is the index. A colour added there without a
    // piece here makes `at` throw.
    constexpr std::array pieces{"button_gold", "button_green", "button_red",
                                "button_blue", "button_wood",  "button_grey"};
    Symbol button;
    button.button().add(kit(pieces.at(static_cast<std::size_t>(color)), size));
    return button;
}

Symbol labelButton(std::string_view word, Size size)
{
    Symbol button = buttonFace(colorFor(word), size);
    button.add(text(captionBox(size), captionStyle(size), word)).at(0, captionLift);
    return button;
}

Symbol captionButton(std::string_view key, ButtonColor color, Size size)
{
    Symbol button = buttonFace(color, size);
    addLanguageText(button, key, captionBox(size), captionStyle(size)).at(0, captionLift);
    return button;
}

Symbol iconButton(std::string icon, ButtonColor color, Size size)
{
    Symbol button = buttonFace(color, size);
    button.add(picture(std::move(icon), std::min(size.width, size.height) * 0.62F)).at(0, captionLift / 2);
    return button;
}

Placement& addBlankButton(Symbol& owner, Size size)
{
    return owner.add("btn_blank", clip::HitArea{size});
}

Symbol tabButton(std::string_view normalKey, std::string_view selectedKey, Size size)
{
    const Size box{size.width - 14, size.height - 8};
    Symbol tab(selectedFrame);
    tab.stopEverywhere().button();
    tab.add(kit("tab", size)).frame(normalFrame);
    addLanguageText(tab, normalKey, box, outlined(18, palette::tan)).at(0, 2).frame(normalFrame);
    tab.add(kit("tab_selected", size)).frame(selectedFrame);
    addLanguageText(tab, selectedKey, box, outlined(18, palette::highlight)).at(0, 2).frame(selectedFrame);
    // Added without a frame of its own, unlike the faces and captions, so one press area serves
    // both states.
    addBlankButton(tab, size);
    return tab;
}

} // namespace tessaloom::game
