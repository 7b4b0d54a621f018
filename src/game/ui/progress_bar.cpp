/*
 * Makes a bar whose timeline is its scale: frame 1 is empty, frame 101 is full, and
 * `progressFrame` picks the frame for a count.
 */
#include "game/ui/progress_bar.h"

#include "game/ui/widgets.h"

#include <cstdint>

namespace tessaloom::game {
namespace {

constexpr int steps = 100, fullFrame = steps + 1;

} // namespace

Symbol progressBar(Size size, clip::Color color)
{
    Symbol bar(fullFrame);
    bar.stopEverywhere().mask(clip::Rect::around({}, size));
    bar.add(kit("gauge_fill", size)).posed({.opacity = 0.12F});
    bar.add(kit("gauge_fill", size))
        .posed({.tint = color})
        .timeline({{1, {.x = -size.width}}, {fullFrame, {}, Ease::Linear}});
    return bar;
}

int progressFrame(int done, int goal)
{
    if (done >= goal) return fullFrame;
    // The division rounds down, so 999 of 1000 gives frame 100, not 101. The 64-bit product keeps
    // large counts from overflowing, and the line above has already dealt with a goal of 0.
    return done <= 0 ? 1 : 1 + static_cast<int>(std::int64_t{steps} * done / goal);
}

} // namespace tessaloom::game
