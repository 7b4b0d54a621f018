#pragma once

#include "clip/drawing.h"

namespace tessaloom::desktop {

class Window;

/// A running game, as its window sees it.
class Playable {
public:
    virtual ~Playable() = default;

    virtual void tick() = 0;
    /// Appends what the stage shows.
    virtual void draw(clip::Drawing& drawing) const = 0;

    virtual void touchDown(clip::Point point) = 0;
    virtual void touchMove(clip::Point point) = 0;
    virtual void touchUp(clip::Point point) = 0;
    virtual void back() = 0;
    virtual void type(std::string_view text) = 0;
    virtual void eraseCharacter() = 0;
    /// The game has gained or lost the foreground. It starts with it.
    virtual void setActive(bool active) = 0;

    virtual bool hasInputFocus() const = 0;
    virtual bool hasQuit() const = 0;
};

/// Plays a game in a window until it quits or the window is closed.
void runMainLoop(Window& window, Playable& game);

} // namespace tessaloom::desktop
