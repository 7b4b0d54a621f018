#pragma once

#include "game/data/state/settings.h"
#include "platform/audio.h"

namespace tessaloom::game {

/// Each is rendered from the recipe of its number.
enum class Sound {
    BattleMusic = 1,
    MenuOpens,
    Click,
    DrawingStarts,
    DrawingResult,
    Completed,
    SkillEquipped,
    BattleScreen,
    PiecePlaced,
    PieceRefused,
    LineCleared,
    MonsterHit,
    MonsterDies,
    HeroHit,
    HeroDies,
    Victory,
    Defeat,
    Ready,
    MonstersAttack,
    GemDrop,
    LevelUp,
    RandomBox,
};

/// Plays the game's sounds while the player wants them.
class Sounds {
public:
    Sounds(platform::Audio& audio, const Settings& settings) : _audio(audio), _settings(settings) {}

    /// Starts a sound. The battle music loops, and on one channel only: starting it stops its earlier playback.
    void gameEffectSound(Sound sound);
    void stopMusic();
    void stopAll() { _audio.stopAll(); }

private:
    platform::Audio& _audio;
    const Settings& _settings;
    platform::Audio::Channel _efS1 = platform::Audio::Channel::None; ///< the battle music's
};

} // namespace tessaloom::game
