#include "game/lobby/lobby_bars.h"

#include "game/ui/buttons.h"
#include "game/ui/motions.h"

namespace tessaloom::game {
namespace {

constexpr float resourceY = 31;

Symbol levelButton()
{
    Symbol button;
    button.button().add(kit("gauge", {84, 32})).at(8, 0);
    button.add(picture("hero/portrait", 46)).at(-26, 0);
    button.add(text({24, 20}, plain(12, palette::gold), "LV.")).at(9, 2);
    return button;
}

/// The well that a total stands in. With a plus it is the button that leads to the shop.
Symbol totalWell(Currency currency, float width, bool buyable)
{
    Symbol well;
    well.add(kit("gauge", {width - 8, 32})).at(4, 0);
    well.add(currencyIcon(currency, 36)).at(16 - width / 2, 0);
    if (buyable) well.button().add(picture("icons/plus", 24)).at(width / 2 - 14, 0);
    return well;
}

struct MenuButton {
    std::string_view name, icon, normalKey, selectedKey;
};

/// One caption is stored with empty lines in the middle of its word.
void closeUpEmptyLines(std::vector<clip::TextLine>& lines)
{
    for (clip::TextLine& line : lines)
        if (clip::plainText({line}).empty()) line.size = 0.1F;
}

Symbol menuButton(const MenuButton& info)
{
    constexpr Size size{90, 80}, caption{84, 36};
    const std::string icon = "icons/" + std::string(info.icon);
    TextStyle style = outlined(15);
    style.lineHeight = 1; // one caption has two lines
    Symbol button(selectedFrame);
    button.stopEverywhere().button();
    button.add(kit("card", size)).frame(normalFrame);
    button.add(picture(icon, 50)).at(0, -14).frame(normalFrame);
    addLanguageText(button, info.normalKey, caption, style, closeUpEmptyLines).at(0, 22).frame(normalFrame);
    button.add(kit("card_selected", size)).frame(selectedFrame);
    button.add(picture(icon, 60)).at(0, -19).frame(selectedFrame).motion(bump()).untouchable();
    addLanguageText(button, info.selectedKey, caption, style, closeUpEmptyLines).at(0, 22).frame(selectedFrame);
    addBlankButton(button, size);
    return button;
}

} // namespace

Symbol resourceBarLook()
{
    Symbol bar;
    bar.add(kit("bar", {480, 72})).at(240, 28);
    bar.add("btn_level", levelButton()).at(52, resourceY);
    bar.add("txt_level", text({28, 26}, plain(19))).at(85, resourceY);
    bar.add("btn_gemcharge", totalWell(Currency::Gem, 124, true)).at(170, resourceY);
    bar.add("txt_gem", text({64, 26}, plain(18))).at(174, resourceY);
    bar.add("btn_goldcharge", totalWell(Currency::Gold, 134, true)).at(304, resourceY);
    bar.add("txt_gold", text({74, 26}, plain(18))).at(308, resourceY);
    bar.add(totalWell(Currency::Zizod, 100, false)).at(426, resourceY);
    bar.add("txt_zizod", text({58, 26}, plain(18))).at(440, resourceY);
    return bar;
}

Symbol menuBarLook()
{
    constexpr MenuButton buttons[] = {{"mc_btn_info", "menu_info", "7", "8"},
                                      {"mc_btn_skill", "menu_skill", "9", "10"},
                                      {"mc_btn_shop", "menu_shop", "11", "12"},
                                      {"mc_btn_rank", "menu_rank", "13", "14"},
                                      {"mc_btn_achievement", "menu_achievement", "15", "16"}};
    Symbol bar;
    bar.add(kit("bar", {480, 104})).at(240, 756);
    for (float x = 52; const MenuButton& button : buttons) {
        bar.add(std::string(button.name), menuButton(button)).at(x, 755);
        x += 94;
    }
    return bar;
}

} // namespace tessaloom::game
