#pragma once

#include "clip/clip.h"
#include "clip/placement.h"
#include "clip/timer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace tessaloom::clip {

/// One tree of clips with its clock, its pointer and its keyboard focus.
class Stage {
public:
    explicit Stage(Content root);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    Clip& root() { return *_root; }
    /// The ticks so far.
    std::int64_t now() const { return _now; }

    /// One frame's time: first `arrivals` (replies and the like), then the timers, then every playing clip.
    void tick(const Handler& arrivals = {});
    /// Appends what the stage shows.
    void draw(Drawing& drawing) const;
    /// Moves every localized clip, now and to come, to this frame.
    void setLanguageFrame(int frame);

    // A touch goes to the topmost thing under it and then to that thing's ancestors; a miss goes to the root.

    void touchDown(Point point);
    void touchMove(Point point);
    void touchUp(Point point);
    Point pointer() const { return _pointer; }
    /// What a touch at this point would land on, or null.
    Clip* hitTest(Point point);

    /// Lets a clip follow the pointer from where it stands, its position held within `area`.
    void startDrag(Clip& clip, Rect area);
    void stopDrag() { _dragged = nullptr; }
    bool isDragging() const { return _dragged != nullptr; }

    /// Gives the keyboard to an input field, or with null back to the root.
    void setFocus(Clip* field);
    bool hasInputFocus() const { return _focus != nullptr; }
    void type(std::string_view text);
    void eraseCharacter();

private:
    friend class Clip;
    friend class Timer;

    void retire(std::shared_ptr<Clip> clip);
    void dispatch(Clip* target, Handler Clip::*event);
    void collectTimelines(Clip& clip, std::vector<Clip*>& timelines);
    void editFocused(const std::function<void(std::vector<TextLine>&)>& edit);

    Placement _rootPlacement;
    std::shared_ptr<Clip> _root;
    std::vector<std::shared_ptr<Clip>> _retired;
    std::vector<std::weak_ptr<Timer::State>> _timers;
    std::int64_t _now = 0;
    int _languageFrame = 1;

    Point _pointer;
    bool _touching = false;
    Clip* _pressed = nullptr;
    Clip* _hovered = nullptr;
    Clip* _dragged = nullptr;
    Point _dragOffset;
    Rect _dragArea;
    Clip* _focus = nullptr;
    std::shared_ptr<const Graphic> _focusLook; ///< the focused field's text with a caret
};

} // namespace tessaloom::clip
