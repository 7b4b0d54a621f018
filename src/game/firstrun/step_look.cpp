/*
 * Draws one tutorial step over the stage as a single symbol. stepLook gathers the areas to light,
 * then stacks the layers in a fixed order: what should look like part of the stage goes in before
 * the dimming, and the demonstrations, arrows, card and button go over it. A control's button gets
 * the name by which enterStep later finds it to wire the press.
 */
#include "game/battle/battle_layout.h"
#include "game/firstrun/drag_lesson.h"
#include "game/firstrun/spotlight.h"
#include "game/firstrun/tutorial_look.h"
#include "game/lobby/title/title.h"
#include "game/ui/motions.h"

namespace tessaloom::game {
namespace {

/// The random box covers the reset button, as it will when the resets run out.
void addRandomBox(Symbol& look)
{
    using battleLayout::randomBox;
    look.add(kit("well", {randomBox.width, 96})).at(randomBox.centre() + Point{0, 4}).untouchable();
    look.add(picture("board/random_box", randomBox.size())).at(randomBox.centre()).motion(popIn(4)).untouchable();
}

/// A row and a column light up from their ends, and leave a lucky block where they meet.
void addCross(Symbol& look)
{
    using namespace battleLayout;
    Symbol cross;
    const clip::Content flare = picture("effects/glow", 1.4F * cellSide);
    for (const Point way : {Point{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        for (const int cells : {1, 2}) {
            const float distance = cellSide * static_cast<float>(cells);
            // The outer flares peak at frame 12 and the inner at 17, so the light runs inwards.
            // The inner ones are gone at 29, just as the block reaches its full size.
            const int peak = 22 - 5 * cells;
            cross.add(flare)
                .at(way.x * distance, way.y * distance)
                .motion({{{peak - 5, {.opacity = 0}}, {peak, {}}, {peak + 12, {.opacity = 0}}}});
        }
    Symbol block;
    block.add(picture("effects/rays", 190)).posed({.tint = palette::gold});
    block.add(picture("board/lucky_block1", cellSide - 4));
    cross.add(std::move(block)).motion({{{20, {.scale = 0.3F, .opacity = 0}}, {29, {}, Ease::Back}}});
    look.add(std::move(cross)).at(board.centre()).untouchable();
}

} // namespace

Symbol stepLook(const TutorialStep& step)
{
    std::vector<clip::Rect> lit;
    lit.reserve(step.lights.size() + 1);
    for (const Spotlight& light : step.lights) lit.push_back(light.area);
    // The control is lit like a spotlight but gets no arrow, since the arrows come from
    // step.lights alone.
    if (step.control) lit.push_back(*step.control);

    Symbol look;
    // Added before the dimming, so the light on the reset button shows the box too.
    if (step.extra == Extra::RandomBox) addRandomBox(look);
    addSpotlights(look, lit);
    if (step.extra == Extra::TitleHero) addTitleHero(look, "hero/idle"); // out of the dark
    if (step.extra == Extra::Cross) addCross(look);
    if (step.extra == Extra::Drag) addDragLesson(look);
    for (const Spotlight& light : step.lights) addArrow(look, light);
    if (!step.textKey.empty()) addGuideCard(look, step);
    if (step.control) {
        look.add(step.button(), clip::HitArea{step.control->size()}).at(step.control->centre());
        addTappingHand(look, *step.control);
    }
    return look;
}

} // namespace tessaloom::game
