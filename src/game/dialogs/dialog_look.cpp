/*
 * Builds the message dialog as a single symbol with one labelled frame per page. messageDialogLook
 * walks dialogPages, sets on which frames the scrim and the loading sign show, and adds a panel
 * for each page that isn't a wait. pageLook stacks text, optional body and buttons, deriving the
 * panel's height from them.
 */
#include "game/dialogs/dialog_look.h"

#include "game/texts/catalogue.h"
#include "game/ui/buttons.h"
#include "game/ui/motions.h"

#include <algorithm>

namespace tessaloom::game {
namespace {

constexpr float margin = 32, gap = 14, buttonHeight = 56;
constexpr Size priceSize{180, 76};
constexpr float textSize = 22, lineHeight = 30;

// The language with the most line breaks decides, so the panel fits whichever is displayed. One
// break gives 2 * 30 + 14 = 74; the closing gap is part of the result. No key takes no room at
// all.
float heightOfText(std::string_view key)
{
    if (key.empty()) return 0;
    std::ptrdiff_t breaks = 0;
    for (const Language language : allLanguages)
        breaks = std::max(breaks, std::ranges::count(languageText(key)[language], '\n'));
    return static_cast<float>(breaks + 1) * lineHeight + gap;
}

Symbol priceButton(Currency currency, const PriceChoice& price)
{
    Symbol button = buttonFace(currency == Currency::Gold ? ButtonColor::Wood : ButtonColor::Blue, priceSize);
    button.add(currencyIcon(currency, 32)).at(-49, -17);
    button.add(text({60, 30}, outlined(23, palette::highlight), std::to_string(price.amount))).at(-49, 12);
    addLanguageText(button, price.captionKey, {98, 56}, outlined(19, palette::grey)).at(32, captionLift);
    return button;
}

// Buttons are placed upwards from the content's lower edge, and their names come from the page's
// info.
void addButtons(Symbol& panel, const PageInfo& info, float bottom)
{
    const float y = bottom - buttonHeight / 2;
    if (info.kind == PageKind::Question) {
        panel.add(info.yesName(), labelButton("YES")).at(-86, y);
        panel.add(info.noName(), labelButton("NO")).at(86, y);
    } else if (info.kind == PageKind::Prices) {
        for (const Currency currency : {Currency::Gold, Currency::Zizod})
            panel.add(info.priceName(currency), priceButton(currency, info.price(currency)))
                .at(currency == Currency::Gold ? -95 : 95, bottom - buttonHeight - gap - priceSize.height / 2);
        panel.add(info.noName(), labelButton("NO")).at(0, y);
    } else {
        panel.add(info.yesName(), labelButton("OK")).at(0, y);
    }
}

// Positions are relative to the panel's centre. One line of text with an OK button gives 44 + 56 =
// 100, so top is -50, the text's centre -35 and the button's 22; the margins make the panel itself
// 164 high.
Symbol pageLook(const PageInfo& info, DialogBody* body)
{
    const float textHeight = heightOfText(info.textKey);
    const float bodyHeight = body ? body->height + gap : 0;
    const float buttonsHeight = buttonHeight + (info.kind == PageKind::Prices ? priceSize.height + gap : 0);
    const float height = textHeight + bodyHeight + buttonsHeight, top = -height / 2;

    Symbol panel;
    panel.add(kit("panel", {dialogWidth + 52, height + 2 * margin}));
    // The look is moved out of the body, so a body can serve only one page.
    if (body) panel.add(std::move(body->look)).at(0, top + textHeight + body->height / 2);
    if (!info.textKey.empty())
        addLanguageText(panel, info.textKey, {dialogWidth, textHeight - gap}, plain(textSize, palette::tan))
            .at(0, top + (textHeight - gap) / 2);
    addButtons(panel, info, height / 2);
    return panel;
}

} // namespace

Symbol messageDialogLook(DialogBodies bodies)
{
    // The last page in the list must have the highest number, since it sets the dialog's length.
    const int lastFrame = numberOf(dialogPages().back().page);
    Symbol dialog(lastFrame);
    // Frame 1 gets no hit area; from frame 2 on it covers the whole stage.
    dialog.add(clip::HitArea{stageSize}).at(stageCentre).frames(2, lastFrame);
    Placement& scrim = addScrim(dialog).motion(fadeIn(5));
    Placement& sign = dialog.add(loadingSign()).at(stageCentre);

    for (const PageInfo& info : dialogPages()) {
        const int frame = numberOf(info.page);
        dialog.label(frame, std::string(info.label)).stopAt(frame);
        // Pages of the Shield kind keep the hit area but show no scrim.
        if (info.kind != PageKind::Shield) scrim.frame(frame);
        if (info.kind == PageKind::Wait) sign.frame(frame);
        if (info.isWait()) continue;
        const auto body = std::ranges::find(bodies, info.page, &DialogBody::page);
        // A page without a body of its own passes null and gets just its text and buttons.
        dialog.add(pageLook(info, body == bodies.end() ? nullptr : &*body))
            .at(stageCentre)
            .frame(frame)
            .motion(popIn());
    }
    return dialog;
}

// The page's button number goes into the field's name. The placement is returned so that the
// caller can position the field.
Placement& addFlavourField(Symbol& body, DialogPage page)
{
    return body.add(numbered("txt_messagetext", infoOf(page).buttonNumber),
                    text({dialogWidth, 48}, wrapping(plain(18, palette::highlight))));
}

} // namespace tessaloom::game
