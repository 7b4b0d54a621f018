#pragma once

#include "clip/stage.h"
#include "game/data/language.h"
#include "platform/platform.h"

#include <cstdint>
#include <memory>

namespace tessaloom::game {

struct Game;

/// The whole game. A platform makes one, ticks it thirty times a second, passes it input and draws its stage.
class GameRoot {
public:
    /// Runs the boot step. The same seed and the same input give the same game.
    GameRoot(const platform::Platform& platform, std::uint64_t seed);
    ~GameRoot();

    clip::Stage& stage();
    Language language() const;

    /// One frame: the replies that have arrived, the timers, the clips.
    void tick();
    /// The device's back key.
    void back();
    /// The app gains or loses the foreground.
    void setActive(bool active);
    /// The app is about to end.
    void close();

private:
    struct Rooms;
    std::unique_ptr<Rooms> _rooms;
};

} // namespace tessaloom::game
