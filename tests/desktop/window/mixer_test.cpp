#include "desktop/window/mixer.h"

#include <gmock/gmock.h>

namespace tessaloom::desktop {
namespace {

using testing::ElementsAre;

class MixerTest : public testing::Test {
protected:
    MixerTest() { mixer.setSounds({{1, {1, 2, 3}}, {2, {100}}, {3, {30000}}}); }

    Sound next(std::size_t samples)
    {
        Sound output(samples, -1);
        mixer.mix(output);
        return output;
    }

    Mixer mixer;
};

TEST_F(MixerTest, SumsAndRepeatsSoundsAndPassesOverUnknownOnes)
{
    mixer.play(1, 2);
    mixer.play(2, 1);
    mixer.play(99, 1);
    EXPECT_THAT(next(4), ElementsAre(101, 2, 3, 1));
    EXPECT_THAT(next(4), ElementsAre(2, 3, 0, 0));
}

TEST_F(MixerTest, AChannelStopsOnlyItsOwnPlayback)
{
    const auto ended = mixer.play(2, 1);
    next(1);
    const auto tune = mixer.play(1, 9);
    mixer.play(2, 9);
    mixer.stop(ended);
    EXPECT_THAT(next(1), ElementsAre(101));
    mixer.stop(tune);
    EXPECT_THAT(next(1), ElementsAre(100));
    mixer.stopAll();
    EXPECT_THAT(next(1), ElementsAre(0));
}

TEST_F(MixerTest, AFloodOfEffectsNeitherWrapsAroundNorEndsTheTune)
{
    mixer.play(1, 9);
    for (int i = 0; i < 1000; ++i) mixer.play(3, 1);
    EXPECT_THAT(next(3), ElementsAre(testing::Gt(32000), 2, 3));
}

TEST(Sounds, EveryOneLoads)
{
    const auto sounds = loadSounds(Assets());
    EXPECT_EQ(sounds.size(), 22U);
    for (const auto& [number, samples] : sounds) EXPECT_GT(std::ranges::max(samples), 0) << number;
}

} // namespace
} // namespace tessaloom::desktop
