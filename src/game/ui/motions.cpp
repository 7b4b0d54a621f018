/*
 * Describes the shared movements as lists of timed poses, where an empty pose means the resting
 * state. One-off motions end at rest, and looping ones set the flag after the key list.
 */
#include "game/ui/motions.h"

namespace tessaloom::game {
namespace {

using clip::Ease;
using clip::Motion;

Motion swing(const clip::Pose& far, int period)
{
    // The halving is in whole frames, so a period of 31 turns at frame 15.
    return {{{0, {}}, {period / 2, far}, {period, {}}}, true};
}

} // namespace

Motion popIn(int delay)
{
    return {{{delay, {.scale = 0.8F, .opacity = 0}}, {delay + 7, {}, Ease::Back}}};
}

Motion fadeIn(int length, int delay)
{
    return {{{delay, {.opacity = 0}}, {delay + length, {}, Ease::Out}}};
}

Motion bump(float scale)
{
    return {{{0, {.scale = scale, .flash = 0.4F}}, {8, {}, Ease::Back}}};
}

Motion bob(float height, int period)
{
    return swing({.y = -height}, period);
}

Motion pulse(float scale, int period)
{
    return swing({.scale = scale}, period);
}

Motion breathe(int period)
{
    return swing({.scaleX = 0.985F, .scaleY = 1.035F}, period);
}

Motion spin(int period)
{
    return {{{0, {}}, {period, {.rotation = 360}, Ease::Linear}}, true};
}

Motion times(int rounds, const Motion& motion)
{
    Motion all;
    // Each round is shifted by the motion's last key time: two rounds of `spin(30)` give keys at
    // 0, 30, 30 and 60. The loop flag is not copied, which is what lets the result end.
    for (int round = 0; round < rounds; ++round)
        for (const clip::Key& key : motion.keys)
            all.keys.push_back({round * motion.keys.back().time + key.time, key.pose, key.ease});
    return all;
}

} // namespace tessaloom::game
