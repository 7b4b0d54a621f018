/*
 * Describes what stands in a symbol and how, for clips to be made from. Each `Content` holds a
 * graphic, a nested symbol or just a hit size, and the setters return the placement itself so that
 * calls can be chained.
 */
#include "clip/placement.h"

#include "clip/symbol.h"

namespace tessaloom::clip {

Content::Content(Picture picture) : graphic(std::make_shared<Graphic>(std::move(picture))) {}
Content::Content(Fill fill) : graphic(std::make_shared<Graphic>(fill)) {}
Content::Content(TextBlock text) : graphic(std::make_shared<Graphic>(std::move(text))) {}
// Graphic and symbol stay null, so the area can be hit but draws nothing.
Content::Content(HitArea area) : hitSize(area.size) {}
Content::Content(Symbol nested) : symbol(std::make_shared<Symbol>(std::move(nested))) {}

Placement& Placement::at(Point position)
{
    _position = position;
    return *this;
}

Placement& Placement::pivot(float x, float y)
{
    _pivot = {x, y};
    return *this;
}

Placement& Placement::posed(const Pose& pose)
{
    _pose = pose;
    return *this;
}

// Adds a range, both ends included, where the other setters replace: `frames(1, 3).frames(7, 7)`
// shows on 1 to 3 and 7.
Placement& Placement::frames(int first, int last)
{
    _frames.emplace_back(first, last);
    return *this;
}

Placement& Placement::timeline(std::vector<Key> keys)
{
    _timeline = {std::move(keys)};
    return *this;
}

Placement& Placement::motion(Motion motion)
{
    _motion = std::move(motion);
    return *this;
}

Placement& Placement::hidden()
{
    _visible = false;
    return *this;
}

Placement& Placement::untouchable()
{
    _touchable = false;
    return *this;
}

Placement& Placement::input(CharacterFilter accepts)
{
    _accepts = accepts;
    return *this;
}

bool Placement::isOn(int frame) const
{
    for (const auto& [first, last] : _frames)
        if (frame >= first && frame <= last) return true;
    // Without ranges it is on in every frame.
    return _frames.empty();
}

} // namespace tessaloom::clip
