#pragma once

#include "clip/symbol.h"

namespace tessaloom::standins {

/// `mc_video` and `mc_toast`: each rests unseen on frame 1, and plays from frame 2 round to it again.
clip::Symbol overlayLook();

} // namespace tessaloom::standins
