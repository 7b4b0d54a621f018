#pragma once

#include <functional>
#include <memory>

namespace tessaloom::clip {

class Stage;

/// A repeating timer on the stage's clock. It is made stopped, and never ticks again once it is destroyed.
class Timer {
public:
    Timer() = default;
    /// It stops by itself after `mostTicks` ticks, until it is reset.
    Timer(Stage& stage, int periodMs, int mostTicks, std::function<void()> onTick);
    Timer(Timer&&) = default;
    Timer& operator=(Timer&&) = default;

    /// Starts a new period, unless it runs already.
    void start();
    void stop();
    /// Stops it and forgets its ticks.
    void reset();
    bool isRunning() const { return _state && _state->running; }

private:
    friend class Stage;

    struct State {
        int periodMs, mostTicks;
        std::function<void()> onTick;
        bool running = false;
        int ticks = 0;
        int elapsed = 0; ///< in thousandths of a frame, so that no period is rounded

        void passFrame();
    };

    std::shared_ptr<State> _state;
};

} // namespace tessaloom::clip
