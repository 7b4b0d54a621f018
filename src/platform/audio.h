#pragma once

namespace tessaloom::platform {

/// Plays the game's numbered sounds.
class Audio {
public:
    /// Names one playback for good: stopping one that has ended never silences a later sound.
    enum class Channel { None = 0 };

    virtual ~Audio() = default;

    /// Starts a sound, to be heard the given number of times in a row.
    virtual Channel play(int sound, int times) = 0;
    virtual void stop(Channel channel) = 0;
    virtual void stopAll() = 0;
};

} // namespace tessaloom::platform
