/*
 * Builds the picture of the drawing's tab, whose central clip runs on one timeline: frame 1 shows
 * the closed chest, frames 2 to 100 the draw, and each later frame one prize. The draw's helpers
 * add their layers to that clip in painting order, and the prize frames follow under labels. The
 * code that runs the drawing starts the clip at the first draw frame, holds it on the last until
 * the payment is answered, and then jumps to the label of the prize won. Labels and instance names
 * must therefore match what that code looks up.
 */
#include "game/shop/drawing_look.h"

#include "game/data/skill.h"
#include "game/ui/buttons.h"
#include "game/ui/element_emblem.h"
#include "game/ui/motions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessaloom::game {
namespace {

using clip::Key;
using clip::Motion;

constexpr Size sceneSize{420, 404};
constexpr Size resultSize{408, 44};

// The animation's origin is the middle of the scene.
constexpr Size chestSize{216, 192};
// Offsets from the scene's centre, with y growing downwards: the chest stands 116 below it and a
// prize rests 84 above it.
constexpr Point chestFeet{0, 116}, chestMouth{0, 42}, prizeRest{0, -84};
constexpr float prizeSide = 104;

/// The drawing's sound comes five times, and the chest hops to each.
constexpr int beats = 5, beatLength = 20;
// Gold takes frame 101, gems 102, and the skills the frames from 103 on, which makes skillCount +
// 2 prize frames in all.
constexpr int firstPrizeFrame = lastDrawFrame + 1, lastPrizeFrame = lastDrawFrame + 2 + skillCount;

/// The way from a centre to a point that lies some share of a full turn round it.
Point onCircle(float turns, float radius)
{
    // No turn points straight up and a quarter turn to the right, so growing shares run clockwise
    // on the screen.
    const float angle = 2 * std::numbers::pi_v<float> * turns;
    return {radius * std::sin(angle), -radius * std::cos(angle)};
}

Placement& addChest(Symbol& owner, std::string name)
{
    // The pivot lies near the chest's bottom edge, so that it squashes, stretches and tilts from
    // its feet and not from its middle. The closed and the open chest share this placement and
    // swap without a shift.
    return owner.add(picture(std::move(name), chestSize)).at(chestFeet).pivot(0, 84);
}

/// Each hop is higher and wilder than the one before; after the last the chest crouches, about to burst.
std::vector<Key> hops()
{
    std::vector<Key> keys{{1, {}}};
    for (int beat = 0; beat < beats; ++beat) {
        // The beats start at frames 2, 22, 42, 62 and 82.
        const int start = firstDrawFrame + beat * beatLength;
        const float force = static_cast<float>(beat + 1), side = beat % 2 == 0 ? 1 : -1;
        keys.push_back({start + 2, {.scaleX = 1 + 0.03F * force, .scaleY = 1 - 0.04F * force}, Ease::Out});
        // The height grows from 11 on the first beat to 55 on the fifth, and the tilt from 5 to
        // 13, to alternating sides.
        keys.push_back({start + 8,
                        {.y = -11 * force, .scaleX = 0.95F, .scaleY = 1.06F, .rotation = side * (3 + 2 * force)},
                        Ease::Out});
        keys.push_back({start + 13, {.rotation = -side * force}, Ease::In});
        keys.push_back({start + 15, {.scaleX = 1.07F, .scaleY = 0.92F, .flash = 0.07F * force}, Ease::Out});
        // Back to the plain pose one frame before the next beat. The last beat has no such key: it
        // would fall on frame 101, behind the crouch and past the end of the draw.
        if (beat + 1 < beats) keys.push_back({start + beatLength - 1, {}, Ease::Back});
    }
    keys.push_back({lastDrawFrame - 1, {.scaleX = 1.14F, .scaleY = 0.84F, .flash = 0.7F}});
    keys.push_back({lastDrawFrame, {}, Ease::Jump});
    return keys;
}

/// The eight elements rise from the chest, circle it ever faster and plunge back in.
void addCirclingElements(Symbol& animation)
{
    // The orbs are fully out at frame 16, turn back at 78 and have vanished at 94, before the
    // chest crouches at 99.
    constexpr int risen = 16, plunging = 78, gone = 94;
    constexpr float turns = 2.5F, radius = 150;
    for (const Element element : allElements) {
        std::vector<Key> keys;
        // One key for each frame, since a few keys joined by straight lines would cut across the
        // circle.
        for (int frame = firstDrawFrame; frame <= gone; ++frame) {
            const auto share = [frame](int from, int to) {
                return std::clamp(static_cast<float>(frame - from) / static_cast<float>(to - from), 0.F, 1.F);
            };
            const float time = share(firstDrawFrame, gone);
            // The share of the full radius: it grows fast and then slows until frame 16, stays at
            // 1, and falls off ever faster from frame 78. At frame 86, halfway through the plunge,
            // it is 1 - 0.25 = 0.75.
            const float reach =
                (1 - std::pow(1 - share(firstDrawFrame, risen), 3.F)) * (1 - std::pow(share(plunging, gone), 2.F));
            // The elements start evenly spread round the circle. Squaring the time speeds up the
            // turning: at frame 48, half of the time, only 0.625 of the 2.5 turns are done.
            const Point way =
                onCircle(static_cast<float>(numberOf(element)) / elementCount + turns * time * time, radius * reach);
            // The circle is flattened and lifted in step with the reach, so at reach 0 an orb sits
            // small in the chest's mouth.
            keys.push_back({frame, {.x = way.x, .y = 0.8F * way.y - 44 * reach, .scale = 0.3F + 0.7F * reach}});
        }
        Symbol orb;
        orb.add(picture("effects/glow", 104)).posed({.tint = palette::of(element)});
        orb.add(elementEmblem(element, 44));
        animation.add(std::move(orb)).at(chestMouth).frames(firstDrawFrame, gone).timeline(std::move(keys));
    }
}

void addDraw(Symbol& animation)
{
    animation.add(picture("effects/rays", 460))
        .at(chestMouth)
        .posed({.tint = palette::gold})
        .frames(firstDrawFrame, lastDrawFrame)
        .timeline({{firstDrawFrame, {.scale = 0.5F, .opacity = 0}}, {lastDrawFrame, {.opacity = 0.8F}, Ease::In}})
        .motion(spin(150));
    addCirclingElements(animation);
    // This chest also serves the resting frame 1, and gives way to the trembling one at frame 100.
    addChest(animation, "items/chest_closed").frames(1, lastDrawFrame - 1).timeline(hops());
    // The last frame lasts for as long as the server takes.
    addChest(animation, "items/chest_closed")
        .frame(lastDrawFrame)
        .motion({{{0, {}}, {2, {.rotation = 3, .flash = 0.3F}}, {6, {.rotation = -3}}, {8, {}}}, true});
    // Seen only on the frame where the clip waits for the reply.
    animation.add(loadingSign()).at(prizeRest).frame(lastDrawFrame);
}

/// What stands behind every prize: the chest that has sprung open, and rays that turn for a while.
Symbol openedChest()
{
    Symbol opened;
    opened.add(picture("effects/rays", 380))
        .at(prizeRest)
        .posed({.opacity = 0.75F, .tint = palette::gold})
        .motion({{{0, {.scale = 0.2F, .rotation = -150}}, {12, {.rotation = -110}, Ease::Out}, {110, {}, Ease::Out}}});
    addChest(opened, "items/chest_open").motion({{{0, {.scaleX = 0.86F, .scaleY = 1.25F}}, {10, {}, Ease::Back}}});
    opened.add(picture("effects/glow", 230)).at(prizeRest).posed({.tint = palette::highlight}).motion(fadeIn(12));
    return opened;
}

/// The flash and the shower of sparks as the lid flies open.
Symbol burst()
{
    constexpr int sparks = 16;
    Symbol effect;
    for (int spark = 0; spark < sparks; ++spark) {
        // Long and short rays take turns, with the larger sparks on the long ones.
        const Point way = onCircle(static_cast<float>(spark) / sparks, spark % 2 == 0 ? 190 : 125);
        // With eight elements, the sixteen sparks show each colour twice.
        effect.add(picture("effects/spark", spark % 2 == 0 ? 34 : 24))
            .at(chestMouth)
            .posed({.tint = palette::of(allElements.at(static_cast<std::size_t>(spark % elementCount)))})
            .motion({{{0, {}},
                      {16, {.x = way.x, .y = way.y - 80, .rotation = 120}, Ease::Out},
                      {32, {.x = way.x, .y = way.y - 40, .scale = 0.4F, .rotation = 200, .opacity = 0}, Ease::In}}});
    }
    effect.add(picture("effects/ring", 240))
        .at(chestMouth)
        .motion({{{0, {.scale = 0.3F}}, {14, {.scale = 2.2F, .opacity = 0}, Ease::Out}}});
    effect.add(clip::Fill{sceneSize, palette::highlight}).motion({{{0, {}}, {9, {.opacity = 0}, Ease::Out}}});
    return effect;
}

void addPrizes(Symbol& animation)
{
    // Offsets are relative to the resting place: 42 - (-84) = 126 starts the prize down in the
    // chest's mouth.
    const Motion rise{{{0, {.y = chestMouth.y - prizeRest.y, .scale = 0.2F, .flash = 1}}, {16, {}, Ease::Back}}};
    int frame = firstPrizeFrame;
    const auto addPrize = [&](std::string_view label, std::string name, float side) {
        // The label and the picture must share a frame, so the counter moves on only after both
        // are set.
        animation.label(frame, std::string(label));
        animation.add(picture(std::move(name), side)).at(prizeRest).frame(frame++).motion(rise);
    };
    // Added before the prizes and the burst after them, so the prize appears between the two. Both
    // span all prize frames, as the clip may stop on any of them.
    animation.add(openedChest()).frames(firstPrizeFrame, lastPrizeFrame);
    addPrize(goldPrizeLabel, "items/gold2", prizeSide * 1.25F);
    addPrize(gemPrizeLabel, "items/gem2", prizeSide * 1.25F);
    // The frames handed out here must end at lastPrizeFrame, which counts on one for each of
    // skillCount skills.
    for (const Skill skill : allSkills()) addPrize(skill.code(), skill.picture(), prizeSide);
    animation.add(burst()).frames(firstPrizeFrame, lastPrizeFrame);
}

Symbol gachaAnimation()
{
    Symbol animation(lastPrizeFrame);
    // At rest on the closed chest until a drawing starts it. Nothing here halts the clip at
    // lastDrawFrame: the handler set in enterDrawing does, and without it the clip would run on
    // into the prizes.
    animation.stopAt(1).mask(clip::Rect::around({}, {sceneSize.width - 8, sceneSize.height - 8}));
    addDraw(animation);
    addPrizes(animation);
    return animation;
}

/// A gleam that runs along the result line.
Symbol lineEffect()
{
    constexpr int lastFrame = 26;
    constexpr float reach = resultSize.width / 2 + 40;
    Symbol effect(lastFrame);
    // Frame 1 is empty, so the line stays dark until it is played from frame 2. The mask cuts off
    // the glow, whose middle starts and ends 40 outside the line.
    effect.stopAt(1).mask(clip::Rect::around({}, resultSize));
    effect.add(kit("selection", resultSize))
        .frames(2, lastFrame)
        .timeline({{2, {}}, {lastFrame, {.opacity = 0}, Ease::In}});
    effect.add(picture("effects/glow", {200, 110}))
        .posed({.tint = palette::gold})
        .frames(2, lastFrame)
        .timeline({{2, {.x = -reach}}, {lastFrame, {.x = reach}}});
    return effect;
}

} // namespace

Symbol drawingLook()
{
    constexpr Point sceneCentre{240, 382}, resultCentre{240, 555};
    Symbol tab;
    tab.add(picture("scenes/drawing", sceneSize)).at(sceneCentre);
    tab.add("mc_gachadpclip", gachaAnimation()).at(sceneCentre);
    addLanguageText(tab, "77", {396, 30}, outlined(18, palette::highlight)).at(240, 205);
    // Lies under the result text and lets touches through.
    tab.add("mc_lineeffect", lineEffect()).at(resultCentre).untouchable();
    tab.add("txt_gacharesulttext", text({396, 36}, outlined(23, palette::gold))).at(resultCentre);
    tab.add("txt_messagetext", text({410, 30}, plain(17, palette::tan))).at(240, 602);
    tab.add("btn_gacha", captionButton("78", ButtonColor::Gold, {220, 56})).at(240, 648);
    return tab;
}

} // namespace tessaloom::game
