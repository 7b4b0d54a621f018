/*
 * Counts frames for timers. The Timer owns its state and the stage holds only a weak reference, so
 * destroying the Timer ends its ticks.
 */
#include "clip/timer.h"

#include "clip/stage.h"

namespace tessaloom::clip {

Timer::Timer(Stage& stage, int periodMs, int mostTicks, std::function<void()> onTick)
    : _state(std::make_shared<State>(State{periodMs, mostTicks, std::move(onTick)}))
{
    stage._timers.push_back(_state);
}

void Timer::start()
{
    if (!_state || _state->running || _state->ticks >= _state->mostTicks) return;
    _state->running = true;
    _state->elapsed = 0;
}

void Timer::stop()
{
    if (_state) _state->running = false;
}

void Timer::reset()
{
    stop();
    if (_state) _state->ticks = 0;
}

void Timer::State::passFrame()
{
    if (!running) return;
    elapsed += 1000;
    // At 24 frames a second, 100 ms would be 2400: the third frame reaches 3000, ticks, and
    // carries 600 over.
    if (elapsed < periodMs * framesPerSecond) return;
    elapsed -= periodMs * framesPerSecond;
    // Set before the call, so that onTick can itself stop the timer, or reset and restart it.
    running = ++ticks < mostTicks;
    onTick();
}

} // namespace tessaloom::clip
