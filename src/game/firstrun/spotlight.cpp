/*
 * Darkens the stage except for the areas a step is about, frames these, and points at them with an
 * arrow or a tapping hand. around() cuts the dark part into rectangles so that the areas stay
 * open. The shades, frames and pointers are untouchable, so they never catch a press meant for the
 * control beneath.
 */
#include "game/firstrun/spotlight.h"

#include "game/ui/motions.h"

#include <algorithm>
#include <set>

namespace tessaloom::game {
namespace {

using clip::Rect;

constexpr float dimness = 0.7F;
/// How far a frame reaches beyond its area. Its rounded line then just hides the square corners of the hole.
constexpr float frameReach = 6;
/// A pointer beckons this often, and then the screen comes to rest.
constexpr int beckonings = 10;

/// Rectangles that tile the stage around the holes, band by band.
std::vector<Rect> around(std::vector<Rect> holes)
{
    // The sweep below runs from left to right and needs the holes in that order.
    std::ranges::sort(holes, {}, &Rect::left);
    // The set sorts the edges and drops doubles; the stage's height closes the last band.
    std::set<float> edges{stageSize.height};
    for (const Rect& hole : holes) edges.insert({hole.top, hole.bottom()});

    std::vector<Rect> tiles;
    // One hole in mid-stage gives four tiles: a band above, one piece on each side, and a band
    // below. As bands break at each hole's top and bottom, a hole fills a band's whole height or
    // misses it.
    for (float top = 0; const float bottom : edges) {
        const Rect band{0, top, stageSize.width, bottom - top};
        float left = 0;
        const auto fillUpTo = [&](float right) {
            if (right > left) tiles.push_back({left, band.top, right - left, band.height});
        };
        for (const Rect& hole : holes) {
            if (!hole.overlaps(band)) continue;
            fillUpTo(hole.left);
            // A hole inside a wider one must not pull the edge back: after 0 to 100, one from 20
            // to 60 leaves it at 100.
            left = std::max(left, hole.right());
        }
        fillUpTo(stageSize.width);
        top = bottom;
    }
    return tiles;
}

Placement& addShade(Symbol& look, const Rect& area)
{
    return look.add(clip::Fill{area.size(), palette::night})
        .at(area.centre())
        .posed({.opacity = dimness})
        .untouchable();
}

} // namespace

void addSpotlights(Symbol& look, const std::vector<Rect>& areas)
{
    for (const Rect& tile : around(areas)) addShade(look, tile);
    // The areas start as dark as the rest and clear over 8 frames.
    for (const Rect& area : areas) addShade(look, area).motion({{{0, {}}, {8, {.opacity = 0}}}});
    // An area 100 wide has a frame of 112, which starts at scale 1.4 and closes in. The areas must
    // not be empty, as their sides divide here.
    for (const Rect& area : areas)
        look.add(kit("selection", {area.width + 2 * frameReach, area.height + 2 * frameReach}))
            .at(area.centre())
            .motion({{{0, {.scaleX = 1 + 40 / area.width, .scaleY = 1 + 40 / area.height, .opacity = 0}},
                      {9, {}, Ease::Out}}})
            .untouchable();
}

void addArrow(Symbol& look, const Spotlight& light)
{
    constexpr float side = 42, gap = 4;
    const Rect& area = light.area;
    Symbol arrow;
    // The picture sits above the origin, so the origin is the tip, and a turn swings the arrow
    // around it.
    arrow.add(picture("icons/pointer", side)).at(0, -side / 2 - gap).motion(times(beckonings, bob(8, 22)));

    const auto place = [&](Point tip, float rotation) {
        look.add(std::move(arrow)).at(tip).posed({.rotation = rotation}).motion(fadeIn(6, 4)).untouchable();
    };
    // place() moves the arrow away, so it may run only once.
    switch (light.arrow) {
    case Arrow::Absent: break;
    case Arrow::Above: place({area.centre().x, area.top}, 0); break;
    case Arrow::Below: place({area.centre().x, area.bottom()}, 180); break;
    case Arrow::Corner: place({area.left + 30, area.top}, -30); break;
    }
}

Symbol pointingHand()
{
    Symbol hand;
    hand.add(picture("icons/hand", 60)).at(10, 25);
    return hand;
}

void addTappingHand(Symbol& look, const Rect& control)
{
    // The hand comes down at frame 12, just as the ring jumps to a fifth of its size to spread and
    // fade until 30.
    constexpr int period = 30, touch = 12;
    Symbol tap;
    tap.add(picture("effects/ring", 84))
        .motion(
            times(beckonings,
                  {{{0, {.opacity = 0}}, {touch, {.scale = 0.2F}, Ease::Jump}, {period, {.opacity = 0}, Ease::Out}}}));
    tap.add(pointingHand())
        .motion(
            times(beckonings,
                  {{{0, {.y = 3}}, {touch - 5, {.y = 14}}, {touch, {.scale = 0.9F}, Ease::In}, {period, {.y = 3}}}}));

    // It keeps to the control's edge, clear of its caption, and comes from above where there is no room below.
    const bool fromAbove = control.bottom() > stageSize.height - 60;
    // On a control of 120 by 60 the hand goes 30 right and 21 down from the centre; one up to 60
    // wide gets no sideways shift.
    const Point reach{std::max(0.F, control.width / 2 - 30), control.height / 2 - 9};
    look.add(std::move(tap))
        .at(control.centre() + Point{reach.x, fromAbove ? -reach.y : reach.y})
        .posed({.scaleY = fromAbove ? -1.F : 1.F})
        .motion(fadeIn(6, 4))
        .untouchable();
}

} // namespace tessaloom::game
