#pragma once

#include "desktop/graphics/assets.h"
#include "platform/audio.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <span>

namespace tessaloom::desktop {

/// Mono samples at this rate are all that the game has and plays.
constexpr int sampleRate = 44100;
using Sound = std::vector<std::int16_t>;

/// Reads sound 1 and all that follow it. Throws when one is damaged.
std::map<int, Sound> loadSounds(const Assets& assets);

/// Sums the sounds that are playing. One thread may mix while another starts and stops them.
class Mixer : public platform::Audio {
public:
    Channel play(int sound, int times) override;
    void stop(Channel channel) override;
    void stopAll() override;

    /// What was started before the sounds came is heard from the first mix on.
    void setSounds(std::map<int, Sound> sounds);
    /// Writes the next samples.
    void mix(std::span<std::int16_t> output);

private:
    struct Voice {
        Channel channel;
        int sound;
        int timesLeft;
        std::size_t position = 0;
    };

    void addToSum(Voice& voice);

    std::mutex _mutex;
    std::map<int, Sound> _sounds;
    std::vector<Voice> _voices; ///< the oldest first
    std::vector<int> _sum;
    int _lastChannel = 0;
};

} // namespace tessaloom::desktop
