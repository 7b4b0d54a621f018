// Where a clip stands and what it shows: poses, bounds, hit tests and drawing.

#include "clip/clip.h"
#include "clip/stage.h"
#include "clip/symbol.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tessaloom::clip {
namespace {

constexpr Pose hoveredButton{.flash = 0.12F};
constexpr Pose pressedButton{.scale = 0.93F, .tint = rgb(0xdcdcdc)};

// Hands out a copy because graphics are shared and constant. A clip without a graphic throws too,
// as `get_if` gives null for a null pointer.
template <typename Kind>
Kind copyOf(const std::shared_ptr<const Graphic>& graphic, const std::string& name)
{
    if (const Kind* kind = std::get_if<Kind>(graphic.get())) return *kind;
    throw std::logic_error(name + " is another kind of clip");
}

} // namespace

bool Clip::isVisible() const
{
    return _visible && (!_parent || _parent->isVisible());
}

// A motion without keys also takes the place of the placed one, and so ends it.
void Clip::animate(Motion motion)
{
    _motion = std::move(motion);
    _motionStart = _stage.now();
}

void Clip::setText(std::string_view text)
{
    setLines(plainLines(text));
}

void Clip::setLines(std::vector<TextLine> lines)
{
    auto block = copyOf<TextBlock>(_graphic, name());
    // Equal lines keep the old graphic, whose address is its identity; a new one would look like a
    // change.
    if (block.lines == lines) return;
    block.lines = std::move(lines);
    _graphic = std::make_shared<Graphic>(std::move(block));
}

void Clip::setPicture(std::string picture)
{
    auto graphic = copyOf<Picture>(_graphic, name());
    graphic.name = std::move(picture);
    _graphic = std::make_shared<Graphic>(std::move(graphic));
}

// Hidden clips count too. An empty text block gives an empty string, which differs from nothing.
std::optional<std::string> Clip::text() const
{
    if (const auto* block = std::get_if<TextBlock>(_graphic.get())) return plainText(block->lines);
    std::optional<std::string> all;
    for (const auto& child : _children)
        if (const auto part = child->text()) all = all ? *all + '\n' + *part : *part;
    return all;
}

// Layers three poses: the clip's own, the placement's timeline read at the parent's frame, and the
// motion read at the ticks since it started. A motion begun at tick 40 is at time 15 on tick 55.
Pose Clip::pose() const
{
    Pose pose = _pose;
    if (!_placement._timeline.keys.empty()) pose = combine(pose, _placement._timeline.at(_parent->_frame));
    if (const Motion& motion = _motion ? *_motion : _placement._motion; !motion.keys.empty())
        pose = combine(pose, motion.at(static_cast<int>(_stage.now() - _motionStart)));
    return pose;
}

// The pivot lands on the position plus the pose's offset, and scaling and turning happen about it.
Matrix Clip::transform(const Pose& pose) const
{
    return Matrix::place(_position + Point{pose.x, pose.y}, pose.scale * pose.scaleX, pose.scale * pose.scaleY,
                         pose.rotation, _placement._pivot);
}

Matrix Clip::toStage() const
{
    return _parent ? _parent->toStage() * transform(pose()) : transform(pose());
}

Point Clip::toParent(Point onStage) const
{
    // Falls back to the identity when an ancestor is scaled flat and can't be inverted.
    return _parent ? _parent->toStage().inverse().value_or(Matrix{})(onStage) : onStage;
}

// `transform` leads from the clip's own units to those wanted: `box` passes the way to the stage,
// `hitTest` none at all. A clip without a symbol always has bounds, which is why some callers read
// them unchecked; a symbol has none if no child counts.
std::optional<Rect> Clip::bounds(const Matrix& transform) const
{
    if (!symbol()) return transform(Rect::around({}, _graphic ? sizeOf(*_graphic) : _placement._content.hitSize));
    std::optional<Rect> all;
    for (const auto& child : _children) {
        if (!child->_visible || !child->_placement._touchable) continue;
        if (const auto part = child->bounds(transform * child->transform(child->pose())))
            all = all ? all->united(*part) : *part;
    }
    return all && symbol()->_mask ? all->intersected(transform(*symbol()->_mask)) : all;
}

Rect Clip::box() const
{
    const Matrix transform = toStage();
    // With no bounds, an empty rectangle at the clip's origin stands in.
    return bounds(transform).value_or(Rect{transform.tx, transform.ty});
}

// Turns the point into the clip's own units at each level and returns the graphic or hit area that
// was hit, not the symbol around it.
Clip* Clip::hitTest(Point inParent)
{
    if (!_visible || !_placement._touchable) return nullptr;
    const auto inverse = transform(pose()).inverse();
    if (!inverse) return nullptr;
    const Point point = (*inverse)(inParent);
    if (!symbol()) {
        // A text's box is mostly empty, so only an input field stands in a touch's way.
        if (std::get_if<TextBlock>(_graphic.get()) && !_placement._accepts) return nullptr;
        return bounds({})->contains(point) ? this : nullptr;
    }
    if (symbol()->_mask && !symbol()->_mask->contains(point)) return nullptr;
    // Backwards, because later children are drawn on top and must be hit first.
    for (auto child = _children.rbegin(); child != _children.rend(); ++child)
        if (Clip* hit = (*child)->hitTest(point)) return hit;
    return nullptr;
}

/// `item` carries what the ancestors pass down: opacity, tint, flash, detail and scissor.
void Clip::draw(Drawing& drawing, const Matrix& outer, DrawItem item) const
{
    if (!_visible) return;
    const Pose own = pose();
    item.transform = outer * transform(own);
    Pose colours = combine({.opacity = item.opacity, .tint = item.tint, .flash = item.flash}, own);
    // Opacity multiplies downwards, so nothing inside could show either.
    if (colours.opacity <= 0) return;

    // Pressed wins over hovered, and a touch on something inside the button counts.
    if (symbol() && symbol()->_isButton && holds(_stage._pressed)) {
        // The centre is both pivot and position, in the button's own units, so it shrinks on the
        // spot.
        const Point centre = bounds({}).value_or(Rect{}).centre();
        item.transform = item.transform * Matrix::place(centre, pressedButton.scale, pressedButton.scale, 0, centre);
        colours = combine(colours, pressedButton);
    } else if (symbol() && symbol()->_isButton && holds(_stage._hovered)) {
        colours = combine(colours, hoveredButton);
    }
    item.opacity = colours.opacity;
    item.tint = colours.tint;
    item.flash = colours.flash;
    const Pose& rest = _placement._pose;
    // Uses the placed pose alone, leaving out motions and `setPose`, so the detail stays steady
    // while a clip grows or shrinks. Nested scales multiply: 2 holding 0.5 gives 1.
    item.detail *= std::abs(rest.scale) * std::max(std::abs(rest.scaleX), std::abs(rest.scaleY));

    // Narrows what the ancestors passed down, so nested masks leave only their common part.
    if (symbol() && symbol()->_mask) item.scissor = item.scissor.intersected(item.transform(*symbol()->_mask));
    for (const auto& child : _children) child->draw(drawing, item.transform, item);

    if (!_graphic || !bounds(item.transform)->overlaps(item.scissor)) return;
    // The focused clip shows the stage's substitute graphic, while its own stays as it is.
    item.graphic = _stage._focus == this ? _stage._focusLook : _graphic;
    drawing.push_back(std::move(item));
}

} // namespace tessaloom::clip
