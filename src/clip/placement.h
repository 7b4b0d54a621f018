#pragma once

#include "clip/drawing.h"
#include "clip/motion.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tessaloom::clip {

class Symbol;

/// An unseen rectangle that takes touches, centred on its origin.
struct HitArea {
    Size size;
};

/// What a placement shows: a graphic, a hit area or a whole symbol. Copies share it, so a family costs one.
struct Content {
    Content(Picture picture);
    Content(Fill fill);
    Content(TextBlock text);
    Content(HitArea area);
    Content(Symbol nested);

    std::shared_ptr<const Graphic> graphic;
    std::shared_ptr<const Symbol> symbol;
    Size hitSize;
};

/// One child of a symbol: what it is, where it stands, on which frames, and how it moves. The setters chain.
class Placement {
public:
    using CharacterFilter = bool (*)(char);

    Placement(std::string name, Content content) : _name(std::move(name)), _content(std::move(content)) {}

    Placement& at(float x, float y) { return at({x, y}); }
    Placement& at(Point position);
    /// The point of the content that stands at the position, and about which it scales and turns.
    Placement& pivot(float x, float y);
    /// How it stands at rest: scaled, turned, faded or tinted.
    Placement& posed(const Pose& pose);
    /// Places it on these frames. Further calls add more; with no call it is on every frame.
    Placement& frames(int first, int last);
    Placement& frame(int only) { return frames(only, only); }
    /// Moves it by the parent's frame number.
    Placement& timeline(std::vector<Key> keys);
    /// Moves it by its own age, which goes on while the parent is stopped.
    Placement& motion(Motion motion);
    Placement& hidden();
    /// Lets touches through it, and keeps it out of its parent's box: for effects and ornament.
    Placement& untouchable();
    /// Makes a text an input field for the bytes that the filter accepts; `isPrintable` takes any text.
    Placement& input(CharacterFilter accepts);

    bool isOn(int frame) const;

private:
    friend class Clip;
    friend class Stage;
    friend class Symbol;

    std::string _name;
    Content _content;
    Point _position, _pivot;
    Pose _pose;
    std::vector<std::pair<int, int>> _frames;
    Motion _timeline, _motion;
    bool _visible = true;
    bool _touchable = true;
    CharacterFilter _accepts = nullptr;
};

} // namespace tessaloom::clip
