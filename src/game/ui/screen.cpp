/*
 * Joins the stage and the sounds, and gives buttons their common press behaviour.
 */
#include "game/ui/screen.h"

namespace tessaloom::game {

Screen::Screen(clip::Content look, platform::Audio& audio, const Settings& settings)
    : stage(std::move(look)), sounds(audio, settings)
{
}

void Screen::onButton(Clip& button, Handler action)
{
    button.onPress([this, action = std::move(action)] {
        // Focus goes first, so an action may set the focus itself and keep it.
        focus0();
        action();
        sounds.gameEffectSound(Sound::Click);
    });
}

} // namespace tessaloom::game
