#include "desktop/window/main_loop.h"

#include "desktop/window/tick_clock.h"
#include "desktop/window/window.h"

#include <thread>
#include <utility>

namespace tessaloom::desktop {

namespace {

using Clock = std::chrono::steady_clock;

/// For this long after an event, the next is looked for after every nap.
constexpr std::chrono::seconds attentionSpan{2};
constexpr std::chrono::milliseconds attentiveNap{2};

class MainLoop {
public:
    MainLoop(Window& window, Playable& game) : _window(window), _game(game) {}

    void run()
    {
        while (!_closed && !_game.hasQuit()) {
            // What input changed is shown without waiting for a tick, so a dragged piece moves at the display's rate.
            if (_stale && Clock::now() >= _earliestPicture) redraw();
            awaitEvents(_stale ? std::min(_ticks.next(), _earliestPicture) : _ticks.next());
            for (int due = _ticks.takeDue(Clock::now()); due > 0; --due) {
                _game.tick();
                _stale = true;
            }
            followInputFocus();
        }
    }

private:
    void redraw()
    {
        // A little early, or with vertical sync every other picture would just miss its turn.
        _earliestPicture = Clock::now() + _window.refreshInterval() * 3 / 4;
        _stale = false;
        _drawing.clear();
        _game.draw(_drawing);
        _window.show(_drawing);
    }

    /// Sleeps until the deadline, and handles the events that have come. SDL's own timed wait wakes far more often, so
    /// the loop only looks up between ticks while the player is doing something.
    void awaitEvents(Clock::time_point deadline)
    {
        const auto now = Clock::now();
        std::this_thread::sleep_until(now - _lastEvent < attentionSpan ? std::min(deadline, now + attentiveNap)
                                                                       : deadline);
        for (SDL_Event event; SDL_PollEvent(&event);) {
            handle(event);
            _lastEvent = now;
            _stale = true;
        }
    }

    void handle(const SDL_Event& event)
    {
        _window.notice(event);
        switch (event.type) {
        case SDL_QUIT: _closed = true; break;
        case SDL_MOUSEMOTION: _game.touchMove(_window.toStage(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleButton(event.button); break;
        case SDL_KEYDOWN: handleKey(event.key); break;
        case SDL_TEXTINPUT:
            if (_game.hasInputFocus()) _game.type(event.text.text);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setActive(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setActive(false);
            break;
        default: break;
        }
    }

    void handleButton(const SDL_MouseButtonEvent& event)
    {
        const bool down = event.state == SDL_PRESSED;
        if (event.button == SDL_BUTTON_X1 && down) _game.back();
        if (event.button != SDL_BUTTON_LEFT) return;
        const clip::Point point = _window.toStage(event.x, event.y);
        down ? _game.touchDown(point) : _game.touchUp(point);
    }

    void handleKey(const SDL_KeyboardEvent& event)
    {
        const SDL_Keycode key = event.keysym.sym;
        if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !event.repeat) _game.back();
        if (key == SDLK_BACKSPACE && _game.hasInputFocus()) _game.eraseCharacter();
    }

    void setActive(bool active)
    {
        if (std::exchange(_active, active) != active) _game.setActive(active);
    }

    /// An input method or an on-screen keyboard is only called up while a field wants text.
    void followInputFocus()
    {
        const bool wanted = _game.hasInputFocus();
        if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    Window& _window;
    Playable& _game;
    TickClock _ticks{Clock::now()};
    clip::Drawing _drawing;
    Clock::time_point _earliestPicture, _lastEvent;
    bool _stale = true; ///< the stage may have changed since it was last drawn
    bool _active = true;
    bool _closed = false;
};

} // namespace

void runMainLoop(Window& window, Playable& game)
{
    MainLoop(window, game).run();
}

} // namespace tessaloom::desktop
