#pragma once

#include "clip/stage.h"
#include "game/ui/sounds.h"

namespace tessaloom::game {

using clip::Clip;
using clip::Handler;

/// The frames of the root's timeline.
enum class RootFrame { Boot = 1, Data, Checks, Passage, Title, Lobby, Battle, Advert };

/// A popup is shown by standing at x 0, and hidden by standing off the stage.
inline bool isShown(const Clip& popup)
{
    return popup.x() == 0;
}

/// The stage and the sounds: what the player sees and hears.
class Screen {
public:
    Screen(clip::Content look, platform::Audio& audio, const Settings& settings);

    clip::Stage stage;
    Sounds sounds;

    Clip& root() { return stage.root(); }
    bool shows(RootFrame frame) { return root().frame() == static_cast<int>(frame); }
    /// Moves the root to a step, whose set-up has run when this returns.
    void go(RootFrame frame) { root().gotoAndStop(static_cast<int>(frame)); }

    /// Takes the keyboard away from any input field.
    void focus0() { stage.setFocus(nullptr); }
    /// Wires a button the usual way: a press runs `focus0`, then the action, then the click sound.
    void onButton(Clip& button, Handler action);
};

} // namespace tessaloom::game
