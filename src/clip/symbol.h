#pragma once

#include "clip/placement.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tessaloom::clip {

class Clip;

/// The look of a kind of clip: its frames and labels, and the children it places on them, back to front.
class Symbol {
public:
    using Script = std::function<void(Clip&)>;

    explicit Symbol(int frameCount = 1) : _frameCount(frameCount) {}

    /// Adds a child that behaviour can reach by name.
    Placement& add(std::string name, Content content);
    /// Adds a child with no name. Paths see through it, so it may group named children freely.
    Placement& add(Content content) { return add({}, std::move(content)); }

    Symbol& label(int frame, std::string name);
    /// Runs on arriving at the frame. It is for the look's own needs; the game listens with Clip::onFrame.
    Symbol& script(int frame, Script script);
    Symbol& stopAt(int frame);
    /// Stops on every frame: for a clip whose frames are states or pages.
    Symbol& stopEverywhere();
    /// On arriving at `frame`, plays on from `target`.
    Symbol& jumpAt(int frame, int target);

    /// Gives it a button's three looks: as placed, lit under the pointer, and dipped while pressed.
    Symbol& button();
    /// Nothing of it outside this rectangle is drawn or touched.
    Symbol& mask(Rect window);
    /// Its frames hold one text in each language, and it always rests on the stage's language frame.
    Symbol& localized();

    int frameCount() const { return _frameCount; }
    /// What it places on any of its frames, back to front.
    std::vector<Content> contents() const;
    /// The frame that carries a label; an unknown label is a programming error and throws.
    int frameOf(std::string_view label) const;
    /// The label of a frame, or the empty text.
    std::string_view labelOf(int frame) const;

private:
    friend class Clip;
    friend class Stage;

    int _frameCount;
    std::deque<Placement> _placements;
    std::map<std::string, int, std::less<>> _labels;
    std::map<int, Script> _scripts;
    std::optional<Rect> _mask;
    bool _stopsEverywhere = false;
    bool _isButton = false;
    bool _isLocalized = false;
};

} // namespace tessaloom::clip
