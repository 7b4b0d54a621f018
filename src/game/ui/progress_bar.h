#pragma once

#include "clip/symbol.h"

namespace tessaloom::game {

/// A bar over a faint track, which is empty on frame 1 and fills from the left frame by frame.
clip::Symbol progressBar(clip::Size size, clip::Color color);

/// The frame of a progress bar that shows this much of a goal. It is full only once the goal is reached.
int progressFrame(int done, int goal);

} // namespace tessaloom::game
