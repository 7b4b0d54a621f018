/*
 * Draws the options: the sound switch, a button for each language, two link rows, the mail address
 * and the credits. States are drawn as frames, and pieces bound to a frame show only there, so the
 * wiring changes a control just by moving it to another frame. That wiring finds the controls by
 * the names given here: mc_soundset, mc_lang with a number, btn_blank1 and btn_blank2.
 */
#include "game/data/settings.h"
#include "game/lobby/info/info_layout.h"
#include "game/lobby/info/info_rows.h"
#include "game/lobby/info/options.h"
#include "game/ui/buttons.h"
#include "game/ui/motions.h"
#include "game/ui/row.h"

namespace tessaloom::game {
namespace {

using clip::Rect;
using namespace infoLayout;

constexpr Size switchSize{184, 50};

/// A knob slides under the word that holds.
Symbol soundSwitch()
{
    // The knob is 90 by 44 and stands 44 from the middle, so it keeps 3 units from the well's edge
    // on the outer side as well as above and below.
    constexpr Size knob{switchSize.width / 2 - 2, switchSize.height - 6};
    constexpr float side = switchSize.width / 4 - 2;
    const auto placeOf = [](int frame) { return frame == soundOnFrame ? -side : side; };

    Symbol look(soundOffFrame);
    look.stopEverywhere().button().add(kit("well", switchSize));
    for (const int frame : {soundOnFrame, soundOffFrame}) {
        // The motion's offset is counted from the knob's place, so it starts in the middle of the
        // well and slides out: for ON from 0 to -44, within 5 frames.
        look.add(kit(frame == soundOnFrame ? "button_green" : "button_red", knob))
            .at(placeOf(frame), 0)
            .frame(frame)
            .motion({{{0, {.x = -placeOf(frame)}}, {5, {}, Ease::Out}}})
            .untouchable();
        // Both words stand on both frames; only the one that holds is white.
        for (const int word : {soundOnFrame, soundOffFrame})
            look.add(text({70, 28}, outlined(19, word == frame ? palette::white : palette::tan),
                          word == soundOnFrame ? "ON" : "OFF"))
                .at(placeOf(word), captionLift / 2)
                .frame(frame);
    }
    addBlankButton(look, switchSize);
    return look;
}

// The name is fixed text in the button's own language, so it stays readable to its speakers
// whatever language the game is set to.
Symbol languageButton(Language language)
{
    constexpr Localized ownName{"한국어", "English", "日本語"};
    constexpr Size size{126, 54};
    Symbol button(selectedFrame);
    button.stopEverywhere().button();
    button.add(kit("button_wood", size)).frame(normalFrame);
    button.add(kit("button_gold", size)).frame(selectedFrame);
    button.add(text({104, 32}, outlined(21), ownName[language])).at(0, captionLift);
    // The tick hangs over the button's upper right corner and lets touches through to the button.
    button.add(picture("icons/check", 28)).at(50, -20).frame(selectedFrame).motion(bump(1.6F)).untouchable();
    addBlankButton(button, size);
    return button;
}

void addCaption(Symbol& look, std::string_view caption, float left, float y)
{
    constexpr Size box{150, 22};
    // Callers give the left edge, while placing goes by the centre, hence the added half width.
    look.add(text(box, infoCaptionStyle(), caption)).at(left + box.width / 2, y);
}

Symbol addressRow(Rect row, const std::string& icon, std::string_view caption, std::string_view address)
{
    constexpr Size box{300, 24};
    Symbol look;
    const Rect room = addInfoRow(look, row, icon);
    addCaption(look, caption, room.left, room.centre().y - 11);
    look.add(text(box, plain(17, palette::white, Align::Start), address))
        .at(room.left + box.width / 2, room.centre().y + 9);
    return look;
}

/// The whole row is the button.
Symbol linkRow(Rect row, const std::string& icon, std::string_view caption, const PageLink& page, std::string button)
{
    Symbol look = addressRow(row, icon, caption, page.shownAddress);
    look.button().add(iconButton("icons/arrow", ButtonColor::Blue, {50, 44})).at(row.right() - 32, row.centre().y);
    // The named hit area spans the row, so a press beside the arrow counts too.
    look.add(std::move(button), clip::HitArea{row.size()}).at(row.centre());
    return look;
}

} // namespace

Symbol optionsLook()
{
    Symbol look;
    const Rect sound = addInfoRow(look, soundRow, "icons/sound_on");
    addCaption(look, "SOUND", sound.left, sound.centre().y);
    look.add("mc_soundset", soundSwitch()).at(sound.right() - switchSize.width / 2, sound.centre().y);

    look.add(kit("card", languageRow.size())).at(languageRow.centre());
    look.add(picture("icons/language", 30)).at(languageRow.left + 28, languageRow.top + 23);
    // This row is not made by addInfoRow, so it borrows the sound row's left edge to line up the
    // captions.
    addCaption(look, "LANGUAGE", sound.left, languageRow.top + 23);
    // Buttons 126 wide at a pitch of 132 leave gaps of 6.
    for (int index = 0; const Language language : allLanguages)
        look.add(numbered("mc_lang", numberOf(language)), languageButton(language))
            .at(languageRow.centre().x + inRow(index++, allLanguages.size(), 132), languageRow.bottom() - 35);

    look.add(linkRow(communityRow, "icons/community", "COMMUNITY", buildSettings.communityPage, "btn_blank1"));
    look.add(linkRow(socialRow, "icons/social", "FACEBOOK", buildSettings.socialPage, "btn_blank2"));
    look.add(addressRow(mailRow, "icons/mail", "E-MAIL", buildSettings.contactAddress));

    const Rect credits = addInfoRow(look, creditsRow, "icons/crown");
    addCaption(look, "CREDITS", credits.left, credits.centre().y);
    // Half of the text's width of 250 is taken off, so it ends at the room's right edge.
    look.add(text({250, credits.height - 14}, plain(15), buildSettings.credits))
        .at(credits.right() - 125, credits.centre().y);
    return look;
}

} // namespace tessaloom::game
