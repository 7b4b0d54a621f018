/*
 * Starts sounds by number and remembers the battle music's channel, so that it can be stopped
 * alone.
 */
#include "game/ui/sounds.h"

#include "game/data/numbered.h"

#include <utility>

namespace tessaloom::game {

void Sounds::gameEffectSound(Sound sound)
{
    constexpr int musicRepeats = 99999, drawingRepeats = 5;
    // This returns before `stopMusic`, so music already playing goes on when the setting is off.
    if (!_settings.tqIsSound) return;
    if (sound == Sound::BattleMusic) {
        stopMusic();
        _efS1 = _audio.play(numberOf(sound), musicRepeats);
    } else {
        _audio.play(numberOf(sound), sound == Sound::DrawingStarts ? drawingRepeats : 1);
    }
}

void Sounds::stopMusic()
{
    using Channel = platform::Audio::Channel;
    // The channel is forgotten as it is stopped, so a second call does nothing.
    if (_efS1 != Channel::None) _audio.stop(std::exchange(_efS1, Channel::None));
}

} // namespace tessaloom::game
