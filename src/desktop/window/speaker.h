#pragma once

#include "desktop/graphics/assets.h"
#include "desktop/window/mixer.h"

#include <thread>

namespace tessaloom::desktop {

/// Plays a mixer, which must outlive it, on the default audio device. With no device the game simply stays silent.
class Speaker {
public:
    /// Returns at once: waking a sound server can take seconds, so that and reading the sounds get a thread.
    Speaker(Mixer& mixer, Assets assets);
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

private:
    void open(const Assets& assets);

    Mixer& _mixer;
    bool _isOpen = false;
    std::thread _opening;
};

} // namespace tessaloom::desktop
