/*
 * Works out the pose of a motion at a given time. `Motion::at` finds the keys on either side,
 * `eased` bends the share of time passed between them, and `between` blends their poses. `combine`
 * is separate: it stacks whole poses.
 */
#include "clip/motion.h"

#include <algorithm>
#include <cmath>

namespace tessaloom::clip {
namespace {

float eased(Ease ease, float t)
{
    constexpr float overshoot = 1.7F;
    const float left = 1 - t;
    switch (ease) {
    case Ease::InOut: return t * t * (3 - 2 * t);
    case Ease::In: return t * t;
    case Ease::Out: return 1 - left * left * left;
    // Passes 1 before settling: at t = 0.5 it gives 1.0875.
    case Ease::Back: return 1 - left * left * ((overshoot + 1) * left - overshoot);
    case Ease::Linear: return t;
    // The next pose shows once its time comes, when `at` picks that key as the last one.
    case Ease::Jump: return 0;
    }
    return t;
}

Pose between(const Pose& from, const Pose& to, float t)
{
    // Only movement may overshoot; colours have nowhere to go.
    const float within = std::clamp(t, 0.F, 1.F);
    const auto free = [&](float Pose::*part) { return from.*part + (to.*part - from.*part) * t; };
    const auto bounded = [&](float a, float b) { return a + (b - a) * within; };
    const auto channel = [&](std::uint8_t Color::*part) {
        return static_cast<std::uint8_t>(std::lround(bounded(from.tint.*part, to.tint.*part)));
    };
    return {free(&Pose::x),
            free(&Pose::y),
            free(&Pose::scale),
            free(&Pose::scaleX),
            free(&Pose::scaleY),
            free(&Pose::rotation),
            bounded(from.opacity, to.opacity),
            {channel(&Color::r), channel(&Color::g), channel(&Color::b)},
            bounded(from.flash, to.flash)};
}

} // namespace

// Offsets and turns add up, scales, opacities and tints multiply, and the stronger flash wins. A
// default pose changes nothing.
Pose combine(const Pose& a, const Pose& b)
{
    const auto channel = [&](std::uint8_t Color::*part) {
        return static_cast<std::uint8_t>(a.tint.*part * b.tint.*part / 255);
    };
    return {a.x + b.x,
            a.y + b.y,
            a.scale * b.scale,
            a.scaleX * b.scaleX,
            a.scaleY * b.scaleY,
            a.rotation + b.rotation,
            a.opacity * b.opacity,
            {channel(&Color::r), channel(&Color::g), channel(&Color::b)},
            std::max(a.flash, b.flash)};
}

Pose Motion::at(int time) const
{
    if (keys.empty()) return {};
    // The last key's time is the length of the loop: with 30, time 30 is 0 again and 35 is 5.
    if (loops && keys.back().time > 0) time %= keys.back().time;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->pose;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.pose;
    // Never divides by zero, since `upper_bound` puts `next` strictly after `last`.
    const float t = static_cast<float>(time - last.time) / static_cast<float>(next->time - last.time);
    return between(last.pose, next->pose, eased(next->ease, t));
}

} // namespace tessaloom::clip
