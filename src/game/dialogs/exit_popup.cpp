/*
 * Puts the buttons of the quit question to work and brings the clip in at x 0; its NO moves it
 * back out.
 */
#include "game/dialogs/exit_popup.h"

#include "game/data/settings.h"
#include "game/ui/motions.h"

namespace tessaloom::game {

void installExitPopup(Screen& screen, platform::Device& device)
{
    Clip& popup = screen.root()["mc_exit"];
    popup["btn_yes1"].onPress([&device] { device.quit(); });
    screen.onButton(popup["btn_no1"], [&popup] { popup.setX(exitPopupHiddenX); });
    // Names count from 1 along the list, which must not outgrow the look's two banners.
    for (int banner = 1; const std::string_view url : buildSettings.otherGameURL)
        popup.child("mc_down", banner++)["btn_blank"].onPress([&screen, &device, url] {
            screen.focus0();
            device.openLink(std::string(url));
        });
}

void showExitPopup(Screen& screen)
{
    Clip& popup = screen.root()["mc_exit"];
    if (!isShown(popup)) popup.animate(fadeIn(5));
    popup.setX(0);
}

} // namespace tessaloom::game
