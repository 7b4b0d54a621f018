#pragma once

#include "clip/geometry.h"

#include <vector>

namespace tessaloom::clip {

/// How a thing departs from where and how it was placed. The default changes nothing.
struct Pose {
    float x = 0, y = 0;
    float scale = 1, scaleX = 1, scaleY = 1;
    float rotation = 0; ///< degrees, clockwise
    float opacity = 1;
    Color tint;      ///< multiplies its colours
    float flash = 0; ///< washes it towards white, 0 to 1
};

/// Both poses at once.
Pose combine(const Pose& a, const Pose& b);

enum class Ease {
    InOut,
    In,
    Out,
    Back,   ///< overshoots a little and settles
    Linear, ///< for endless turning
    Jump,   ///< holds the earlier pose until the key's time
};

/// A pose to be reached at a time, counted in frames, and how to get there from the key before.
struct Key {
    int time = 0;
    Pose pose;
    Ease ease = Ease::InOut;
};

/// Keys in order of time. The first pose holds before them, and the last after them unless the motion loops.
struct Motion {
    std::vector<Key> keys;
    bool loops = false;

    Pose at(int time) const;
};

} // namespace tessaloom::clip
