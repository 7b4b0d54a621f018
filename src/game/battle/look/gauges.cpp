/*
 * Builds the gauges, the reset button, the item slots and the element marks, and moves the gauges'
 * bars. gaugeBody makes the frame, the bar and its gold trail; the hero's two gauges add an icon
 * and, like the reset button, a gain segment at the end of their clip. fillGauge works on the live
 * clip and must be given the width with which that gauge was built, since barLength turns it into
 * the distance the bar can slide.
 */
#include "game/battle/look/gauges.h"

#include "clip/clip.h"
#include "game/battle/battle_layout.h"
#include "game/battle/look/effects.h"
#include "game/battle/look/frames.h"
#include "game/data/item.h"
#include "game/ui/buttons.h"

#include <algorithm>

namespace tessaloom::game {
namespace {

using namespace battleLayout;

constexpr float rim = 3.5F, underIcon = 7;
constexpr int gainLength = 28;

// Of a width of 100, two rims of 3.5 and the 7 under the icon leave 86.
constexpr float barLength(float gaugeWidth)
{
    return gaugeWidth - 2 * rim - underIcon;
}

/// The bar slides out to the left as it drains, and ends under the edge of the gauge's icon.
Symbol gaugeBody(Size size, clip::Color color)
{
    const Size inner{barLength(size.width), size.height - 2 * rim};
    Symbol bar;
    // The mask stays while the fill slides out of it to the left. The trail lies under the fill
    // and is seen only where the fill has gone ahead of it.
    bar.mask(clip::Rect::around({}, inner));
    bar.add("mc_trail", kit("gauge_fill", inner)).posed({.tint = palette::gold});
    bar.add("mc_fill", kit("gauge_fill", inner)).posed({.tint = color});
    Symbol body;
    body.add(kit("gauge", size));
    body.add(std::move(bar)).at(underIcon / 2, 0).untouchable();
    return body;
}

Symbol heroGauge(Size size, clip::Color color, std::string icon)
{
    Symbol body = gaugeBody(size, color);
    body.add(picture(std::move(icon), 28)).at(3 - size.width / 2, 0);
    return body;
}

/// Makes the last frames of a clip its gain segment, in which the amount rises from a point and sparks fly
/// from the clip's middle.
void addGain(Symbol& clip, Point from, clip::Color color, Point middle = {})
{
    // Counted back from the end, so that the amount's key at 28 falls on the last frame: the vital
    // gauge's 30 frames give a start of 2, the action-point gauge's 46 a start of 18.
    const int start = clip.frameCount() - gainLength;
    clip.label(start, std::string(gainLabel));
    Symbol amount;
    amount.add("txt_gain", text({80, 38}, outlined(28, color)));
    addPart(clip, std::move(amount),
            {{0, {.scale = 0.4F}},
             {7, {.y = -14}, Ease::Back},
             {20, {.y = -20}},
             {gainLength, {.y = -32, .opacity = 0}, Ease::In}},
            start)
        .at(from);
    addSpray(clip, picture("effects/spark", 18), 6, 50, 14, start, middle);
}

std::vector<clip::Key> gainFlash(int start)
{
    return {{start - 1, {}}, {start, {.scale = 1.18F, .flash = 0.8F}}, {start + 10, {}, Ease::Back}};
}

Symbol spentMarkLook()
{
    constexpr int last = 14;
    Symbol mark = oneShot(last);
    // This second stop, on the last frame, keeps the check mark in sight once it has been played.
    mark.stopAt(last);
    addPart(mark, picture("effects/ring", 90), {{0, {.scale = 0.3F}}, {11, {.opacity = 0}, Ease::Out}});
    addPart(mark, picture("icons/check", 19), {{0, {.scale = 2.2F}}, {last - playFrame, {}, Ease::Back}}).at(-11, -11);
    return mark;
}

} // namespace

Symbol vitalGaugeLook()
{
    Symbol gauge = oneShot(playFrame + gainLength);
    gauge.add(heroGauge(vitalGauge.size(), clip::rgb(0xf0484e), "icons/vital")).timeline(gainFlash(playFrame));
    addGain(gauge, {80, 4}, palette::green);
    return gauge;
}

Symbol actionPointGaugeLook()
{
    constexpr int gain = gaugeDefeatFrame + 1;
    Symbol gauge = oneShot(gain + gainLength);
    gauge.stopAt(gaugeDefeatFrame);
    std::vector<clip::Key> keys{{restFrame, {}}};
    // Flashes on frames 2, 6 and 10, each with a red swing back two frames later; after 12 the
    // gauge settles until the stop on 17. The gain lies behind that stop and is reached by its
    // label.
    for (int frame = playFrame; frame < gaugeDefeatFrame - 4; frame += 4) {
        keys.push_back({frame, {.x = 3, .scale = 1.15F, .flash = 0.8F}});
        keys.push_back({frame + 2, {.x = -3, .scale = 1.1F, .tint = palette::red}});
    }
    std::ranges::copy(gainFlash(gain), std::back_inserter(keys));
    gauge.add(heroGauge(actionPointGauge.size(), clip::rgb(0x3c9cf0), "icons/action")).timeline(std::move(keys));
    addGain(gauge, {80, 8}, palette::of(Element::Water));
    return gauge;
}

Symbol monsterGaugeLook()
{
    return gaugeBody(monsterGaugeSize, clip::rgb(0xe8503c));
}

void fillGauge(clip::Clip& gauge, float width, float share)
{
    // A full gauge is at 0 and an empty one a whole bar to the left: width 100 and share 0.25 give
    // -0.75 * 86 = -64.5.
    const float to = (std::clamp(share, 0.F, 1.F) - 1) * barLength(width);
    const float change = gauge["mc_fill"].x() - to;
    if (change == 0) return;
    // Both clips take their new place at once and the motion starts them from the old one, the
    // trail 9 frames after the fill, so a loss shows for a moment in gold.
    for (const auto& [name, delay] : {std::pair{"mc_fill", 0}, {"mc_trail", 9}}) {
        gauge[name].setX(to);
        gauge[name].animate({{{delay, {.x = change}}, {delay + 8, {}, Ease::Out}}});
    }
}

Symbol resetButtonLook()
{
    const Point middle{resetButton.width / 2, resetButton.height / 2};
    Symbol button = oneShot(playFrame + gainLength);
    button.add(iconButton("icons/reset", ButtonColor::Gold, resetButton.size()))
        .at(middle)
        .timeline(gainFlash(playFrame));
    addGain(button, {middle.x, 0}, palette::green, middle);
    return button;
}

Symbol itemSlotLook()
{
    const Size size{itemSlotSide, itemSlotSide};
    // Frame 1 is the empty slot, and item 3, for instance, is on frame 4.
    Symbol slot(itemCount + 1);
    slot.stopEverywhere();
    slot.add(kit("well", size)).frame(restFrame).posed({.opacity = 0.2F});
    slot.add(kit("bubble", size)).frames(restFrame + 1, itemCount + 1);
    for (int item = 1; item <= itemCount; ++item) slot.add(picture(numbered("items/item", item), 31)).frame(item + 1);
    slot.add("mc_line", spentMarkLook()).untouchable();
    slot.add("txt_num", text({36, 20}, outlined(14, palette::white, Align::End))).at(2, 13).untouchable();
    return slot;
}

Symbol elementMarkLook()
{
    // No element comes first, so the elements follow from the second picture on, in the order of
    // allElements.
    std::vector<std::string> pictures{"elements/none"};
    for (const Element element : allElements) pictures.push_back("elements/" + std::string(wordOf(element)));
    return pictureFrames(pictures, 27);
}

} // namespace tessaloom::game
