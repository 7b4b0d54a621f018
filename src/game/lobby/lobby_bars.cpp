/*
 * Draws the lobby's two bars, the totals along the top and the menu buttons along the bottom. Each
 * control is built around its own middle and then placed in stage coordinates. The number fields
 * are created empty, and the lobby finds the controls by the names given here.
 */
#include "game/lobby/lobby_bars.h"

#include "game/lobby/lobby_layout.h"
#include "game/ui/buttons.h"
#include "game/ui/motions.h"

namespace tessaloom::game {
namespace {

constexpr float resourceY = 31;

/// The wells are slim, so each takes touches over the whole height of the bar.
constexpr float touchHeight = 56;

void addLevel(Symbol& bar)
{
    constexpr float x = 58;
    Symbol button;
    button.button().add(clip::HitArea{{108, touchHeight}});
    button.add(kit("gauge", {94, 32})).at(7, 0);
    button.add(picture("hero/portrait", 46)).at(-33, 0);
    button.add(text({24, 20}, plain(12, palette::gold), "LV.")).at(3, 2);
    bar.add("btn_level", std::move(button)).at(x, resourceY);
    // The number is added to the bar and not to the button, so it is a sibling of btn_level and
    // has to be placed by stage coordinates.
    bar.add("txt_level", text({28, 26}, plain(18))).at(x + 32, resourceY);
}

/// Adds a total in its well. A well with a name is the button that leads to the shop, and shows a plus.
void addTotal(Symbol& bar, Currency currency, std::string field, float left, float width, std::string button = {})
{
    constexpr float iconRoom = 36;
    const float endRoom = button.empty() ? 9 : 28;
    Symbol well;
    well.add(kit("gauge", {width - 8, 32})).at(4, 0);
    well.add(currencyIcon(currency, 34)).at(16 - width / 2, 0);
    if (!button.empty()) {
        well.button().add(clip::HitArea{{width, touchHeight}});
        well.add(picture("icons/plus", 20)).at(width / 2 - 16, 0).posed({.tint = palette::green});
    }
    // The name is moved away here, so the tests for an empty name have to come before this line.
    bar.add(std::move(button), std::move(well)).at(left + width / 2, resourceY);
    bar.add(std::move(field), text({width - iconRoom - endRoom, 26}, plain(18)))
        .at(left + (width + iconRoom - endRoom) / 2, resourceY);
}

// The name is what the button is called within the bar, the icon is a picture under icons/, and
// the keys pick the captions of the normal and the selected frame.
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
    // All five places have the same size, so the first stands for the rest, and the drawing
    // follows the layout if that changes.
    constexpr Size size = lobbyLayout::menuButton(1).size(), caption{84, 36};
    const std::string icon = "icons/" + std::string(info.icon);
    TextStyle style = outlined(15);
    style.lineHeight = 1; // one caption has two lines
    // The two frames are two complete drawings, each with its own card, icon and caption; only the
    // blank button at the end is shared, so presses work in both.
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
    // Spans -8 to 64, which puts its top edge above the stage.
    bar.add(kit("bar", {480, 72})).at(240, 28);
    addLevel(bar);
    // The wells run from 116 to 238, 242 to 376 and 380 to 476, with gaps of 4. The last gets no
    // name, so it is no button.
    addTotal(bar, Currency::Gem, "txt_gem", 116, 122, "btn_gemcharge");
    addTotal(bar, Currency::Gold, "txt_gold", 242, 134, "btn_goldcharge");
    addTotal(bar, Currency::Zizod, "txt_zizod", 380, 96);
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
    // The order of the table is the order on screen: centres run from 52 to 428 in steps of 94.
    for (int number = 1; const MenuButton& button : buttons)
        bar.add(std::string(button.name), menuButton(button)).at(lobbyLayout::menuButton(number++).centre());
    return bar;
}

} // namespace tessaloom::game
