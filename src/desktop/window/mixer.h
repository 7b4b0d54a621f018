#pragma once

#include "platform/audio.h"

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>
#include <mutex>

namespace tessaloom::desktop {

struct SoundDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using Sound = std::unique_ptr<Mix_Chunk, SoundDeleter>;

/// Shares SDL_mixer's channels among the game's sounds. It is silent until it is given them, which another thread may
/// do.
class Mixer : public platform::Audio {
public:
    Channel play(int sound, int times) override;
    void stop(Channel channel) override;
    void stopAll() override;

    /// The device must be open for as long as the mixer has sounds. What was started before they came is heard now.
    void setSounds(std::map<int, Sound> sounds);

private:
    /// What was last started on one of SDL_mixer's channels.
    struct Voice {
        Channel channel = Channel::None;
        int sound = 0;
        int times = 0;
    };
    static constexpr int voiceCount = 24;

    void start(int voice);
    void silence(int voice);

    std::mutex _mutex;
    std::map<int, Sound> _sounds;
    std::array<Voice, voiceCount> _voices;
    int _lastChannel = 0;
};

} // namespace tessaloom::desktop
