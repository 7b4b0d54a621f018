/*
 * Runs the clip tree: finding clips by name, moving along timelines, and making or retiring
 * children. Each move goes through `moveTo`, which calls `enterFrame` when the frame changes; that
 * updates the children, enters the new ones, then runs the symbol's script and the clip's own
 * handler. Since those may move or remove the clip again, `_onStage` and `_frame` are checked anew
 * between steps.
 */
#include "clip/clip.h"

#include "clip/stage.h"
#include "clip/symbol.h"

#include <stdexcept>

namespace tessaloom::clip {

// Look and place are copied from the placement, so changing them leaves it untouched. Children
// only come with `enterFrame`.
Clip::Clip(Stage& stage, Clip* parent, const Placement& placement)
    : _stage(stage), _parent(parent), _placement(placement), _graphic(placement._content.graphic),
      _visible(placement._visible), _movedAt(stage.now()), _motionStart(stage.now()), _position(placement._position),
      _pose(placement._pose)
{
    if (symbol() && symbol()->_isLocalized) _frame = stage._languageFrame;
}

const std::string& Clip::name() const
{
    return _placement._name;
}

const Symbol* Clip::symbol() const
{
    return _placement._content.symbol.get();
}

// A nameless child is searched as if its children were this clip's own, but a named one is not
// entered: a gem inside "panel" needs the path "panel.gem".
Clip* Clip::findChild(std::string_view name)
{
    for (const auto& child : _children) {
        if (!child->name().empty()) {
            if (child->name() == name) return child.get();
        } else if (Clip* within = child->findChild(name)) {
            return within;
        }
    }
    return nullptr;
}

Clip* Clip::find(std::string_view path)
{
    const std::size_t dot = path.find('.');
    Clip* first = findChild(path.substr(0, dot));
    return first && dot != std::string_view::npos ? first->find(path.substr(dot + 1)) : first;
}

Clip& Clip::operator[](std::string_view path)
{
    if (Clip* found = find(path)) return *found;
    throw std::logic_error("no " + std::string(path) + " on frame " + std::to_string(_frame) + " of " +
                           (_parent ? name() : "the root"));
}

Clip& Clip::child(std::string_view family, int number)
{
    return (*this)[std::string(family) + std::to_string(number)];
}

// A clip counts as holding itself; null is held by none.
bool Clip::holds(const Clip* other) const
{
    while (other && other != this) other = other->_parent;
    return other != nullptr;
}

std::string_view Clip::label() const
{
    return symbol() ? symbol()->labelOf(_frame) : std::string_view();
}

void Clip::gotoAndPlay(std::string_view label)
{
    moveTo(symbol() ? symbol()->frameOf(label) : 0, true);
}

void Clip::gotoAndStop(std::string_view label)
{
    moveTo(symbol() ? symbol()->frameOf(label) : 0, false);
}

void Clip::moveTo(int frame, bool playing)
{
    if (!symbol() || frame < 1 || frame > symbol()->frameCount())
        throw std::logic_error(name() + " has no frame " + std::to_string(frame));
    // A clip off the stage ignores moves, though a bad frame has already thrown.
    if (!_onStage) return;
    _playing = playing;
    // Noted even when the frame stays the same, so `advance` won't step the clip again in this
    // tick.
    _movedAt = _stage.now();
    if (frame == _frame) return;
    _frame = frame;
    enterFrame();
}

void Clip::advance()
{
    // Wraps round: of 3 frames, 2 leads to 3, and 3 to 3 % 3 + 1 = 1.
    if (_playing && _movedAt != _stage.now()) moveTo(_frame % symbol()->frameCount() + 1, true);
}

/// Keeps the children that this frame still places, retires the others, and returns the new ones.
std::vector<Clip*> Clip::placeChildren()
{
    std::vector<std::shared_ptr<Clip>> placed;
    std::vector<Clip*> made;
    auto old = _children.begin();
    for (const Placement& placement : symbol()->_placements) {
        std::shared_ptr<Clip> child;
        // Children stand in the order of their placements, so one pass matches them by address.
        if (old != _children.end() && &(*old)->_placement == &placement) child = std::move(*old++);
        if (!placement.isOn(_frame)) {
            if (child) _stage.retire(std::move(child));
            continue;
        }
        if (!child) {
            child = std::make_shared<Clip>(_stage, this, placement);
            made.push_back(child.get());
        }
        placed.push_back(std::move(child));
    }
    _children = std::move(placed);
    return made;
}

void Clip::enterFrame()
{
    if (!symbol() || !_onStage) return;
    const int frame = _frame;
    // Any script may move this clip on or remove it, and then the rest of this frame's work is void.
    const auto stillHere = [&] { return _onStage && _frame == frame; };

    if (symbol()->_stopsEverywhere) _playing = false;
    // Not cut short by `stillHere`: if a child's script moves this clip, the nested call treats
    // the remaining new children as kept and doesn't enter them. Retired ones return at once.
    for (Clip* child : placeChildren()) child->enterFrame();
    if (const auto script = symbol()->_scripts.find(frame); script != symbol()->_scripts.end() && stillHere())
        script->second(*this);
    if (const auto found = _frameHandlers.find(frame); found != _frameHandlers.end() && stillHere())
        if (const Handler handler = found->second) handler(); // a copy, since it may replace itself
}

void Clip::leaveStage()
{
    _onStage = false;
    for (const auto& child : _children) child->leaveStage();
}

} // namespace tessaloom::clip
