/*
 * Plays tiny sounds through the mixer on SDL's dummy driver and checks the samples that come out.
 * A post-mix callback on the audio thread copies each mixed buffer into a list guarded by a mutex,
 * and the test thread waits there for fresh ones. Sample values tell which sounds were playing,
 * since simultaneous sounds add up. The last test uses a speaker instead, with a device and
 * without one.
 */
#include "desktop/window/speaker.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <condition_variable>

namespace tessaloom::desktop {
namespace {

using Samples = std::vector<std::int16_t>;
using testing::Each;

constexpr int forEver = 9999999;

/// The mixer on a device that nobody hears, with three tiny sounds.
class MixerTest : public testing::Test {
protected:
    MixerTest()
    {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Mono signed 16-bit samples are what record() casts to, and no change of format is
        // allowed.
        EXPECT_EQ(Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 1, 256, nullptr, 0), 0);
        Mix_SetPostMix(record, this);
    }

    ~MixerTest() override
    {
        // The chunks only point into _samples, so the mixer must let go of them while the device
        // and the samples still exist.
        mixer.setSounds({});
        Mix_SetPostMix(nullptr, nullptr); // it would outlast the device
        Mix_CloseAudio();
        SDL_Quit();
    }

    void giveSounds()
    {
        std::map<int, Sound> sounds;
        for (auto& [number, samples] : _samples)
            sounds[number].reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()),
                                                   static_cast<Uint32>(samples.size() * sizeof(std::int16_t))));
        mixer.setSounds(std::move(sounds));
    }

    /// Some buffers in a row, all mixed after this call began.
    Samples listen()
    {
        std::unique_lock lock(_mutex);
        _buffers.clear();
        _recorded.wait(lock, [&] { return _buffers.size() > 3; });
        Samples heard;
        // The first buffer may have been mixed before the call, so it is skipped.
        for (std::size_t i = 1; i < _buffers.size(); ++i)
            heard.insert(heard.end(), _buffers[i].begin(), _buffers[i].end());
        return heard;
    }

    Mixer mixer;

private:
    static void record(void* test, Uint8* buffer, int bytes)
    {
        auto& self = *static_cast<MixerTest*>(test);
        const std::scoped_lock lock(self._mutex);
        self._buffers.emplace_back(reinterpret_cast<std::int16_t*>(buffer),
                                   reinterpret_cast<std::int16_t*>(buffer + bytes));
        self._recorded.notify_one();
    }

    std::map<int, Samples> _samples{{1, {1, 2, 3}}, {2, Samples(100, 100)}, {3, Samples(441000, 0)}};
    std::mutex _mutex;
    std::condition_variable _recorded;
    std::vector<Samples> _buffers;
};

TEST_F(MixerTest, ATuneStartedBeforeTheSoundsCameRepeatsWithoutGaps)
{
    mixer.stop(mixer.play(2, forEver));
    mixer.play(1, forEver);
    mixer.play(99, 1);
    giveSounds();
    const Samples heard = listen();
    // A stopped tune would add 100 and a gap would put 0 after 3, where only 1 may follow.
    for (std::size_t i = 1; i < heard.size(); ++i) ASSERT_EQ(heard[i], heard[i - 1] % 3 + 1) << i;
}

TEST_F(MixerTest, AChannelStopsOnlyItsOwnPlayback)
{
    giveSounds();
    // Two rounds of 100 samples fit into one buffer of 256, so this playback is over before its
    // handle is used again.
    const auto ended = mixer.play(2, 2);
    EXPECT_EQ(listen().back(), 0);
    const auto tune = mixer.play(2, forEver);
    mixer.play(2, forEver);
    mixer.stop(ended);
    EXPECT_THAT(listen(), Each(200));
    mixer.stop(tune);
    EXPECT_THAT(listen(), Each(100));
    mixer.stopAll();
    EXPECT_THAT(listen(), Each(0));
}

TEST_F(MixerTest, AFloodOfEffectsDoesNotEndTheTune)
{
    giveSounds();
    mixer.play(2, forEver);
    // Each effect is ten seconds of silence, so 100 still means the tune alone.
    for (int i = 0; i < 1000; ++i) mixer.play(3, 1);
    EXPECT_THAT(listen(), Each(100));
}

TEST(Speaker, ReadsEverySoundAndSaysNothingWithOrWithoutADevice)
{
    for (const char* driver : {"dummy", "none"}) {
        SDL_setenv("SDL_AUDIODRIVER", driver, 1);
        testing::internal::CaptureStderr();
        Mixer mixer;
        {
            const Speaker speaker(mixer, Assets());
            mixer.play(1, 1);
        }
        // The speaker is gone by now, and the mixer must still take calls quietly.
        mixer.stop(mixer.play(1, 1));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << driver;
    }
}

} // namespace
} // namespace tessaloom::desktop
