/*
 * Builds the battle's brief effects as clips that show nothing on frame 1 and play from frame 2.
 * oneShot gives the frames and the stop, addPart hangs keyed pictures on them, and addSpray uses
 * addPart for flying bits. A played effect runs to its end and comes round to frame 1, where it
 * waits for the next time; the projectiles and their drivers loop instead. An effect needs frames
 * enough for the last key of its longest part.
 */
#include "game/battle/look/effects.h"

#include "clip/clip.h"
#include "game/battle/battle_layout.h"
#include "game/battle/look/frames.h"
#include "game/ui/motions.h"

#include <cmath>
#include <numbers>

namespace tessaloom::game {
namespace {

using clip::Clip;

/// A number that jumps out of a figure, with a mark that goes when the number does.
void addDamageLabel(Symbol& popup, clip::Color color, const std::string& markName, Symbol mark)
{
    constexpr int clearFrame = playFrame + damageNumberLength;
    Symbol label;
    label.add(markName, std::move(mark)).hidden();
    label.add("txt_num", text({130, 52}, outlined(36, color)));
    // Added without addPart, so these keys are absolute frames and the label exists on frame 1
    // too, at opacity 0, where its text can be set before the popup plays.
    popup.add("mc_vital", std::move(label))
        .at(6, -48)
        .timeline({{restFrame, {.opacity = 0}},
                   {playFrame, {.y = 14, .scale = 1.5F}, Ease::Jump},
                   {6, {.y = -6}, Ease::Back},
                   {13, {.y = -14}, Ease::Linear},
                   {clearFrame, {.y = -20, .opacity = 0.3F}, Ease::In}});
    // Frame 15, the label's last key, empties the number and hides the mark, or a later blow would
    // show this blow's mark again.
    popup.script(clearFrame, [markName](Clip& clip) {
        clip["mc_vital.txt_num"].setText("");
        clip["mc_vital"][markName].setVisible(false);
    });
}

} // namespace

Symbol oneShot(int frames)
{
    Symbol effect(frames);
    effect.stopAt(restFrame);
    return effect;
}

// Keys 0, 3 and 12 with a start of 2 become 2, 5 and 14, and the part exists on frames 2 to 14
// alone. The list must not be empty and must be in order of time, since its ends give that range;
// they are read before the list is moved away.
Placement& addPart(Symbol& effect, clip::Content content, std::vector<clip::Key> keys, int start)
{
    for (clip::Key& key : keys) key.time += start;
    const int first = keys.front().time, last = keys.back().time;
    return effect.add(std::move(content)).frames(first, last).timeline(std::move(keys)).untouchable();
}

void addSpray(Symbol& effect, const clip::Content& bit, int count, float reach, int length, int start, Point from)
{
    for (int i = 0; i < count; ++i) {
        // The 0.3 turns the whole star a little: with 8 bits the first flies at 0.3 / 8 of a turn,
        // 13.5 degrees. Every second bit gets 0.72 of the reach, which makes the edge uneven.
        const float turn = (static_cast<float>(i) + 0.3F) / static_cast<float>(count);
        const float far = reach * (i % 2 == 0 ? 1 : 0.72F);
        const float x = far * std::cos(turn * 2 * std::numbers::pi_v<float>);
        const float y = far * std::sin(turn * 2 * std::numbers::pi_v<float>);
        // A bit starts at a quarter of its way, is there after two thirds of the length, then
        // drifts 8 percent further, sinks by 6 and fades.
        addPart(effect, bit,
                {{0, {.x = x / 4, .y = y / 4, .rotation = turn * 360}},
                 {length * 2 / 3, {.x = x, .y = y, .scale = 0.85F, .rotation = turn * 360 + 70}, Ease::Out},
                 {length,
                  {.x = x * 1.08F, .y = y * 1.08F + 6, .scale = 0.2F, .rotation = turn * 360 + 110, .opacity = 0},
                  Ease::In}},
                start)
            .at(from);
    }
}

Symbol cellBurstLook(Point toStaff)
{
    Symbol burst = oneShot(17);
    addPart(burst, picture("effects/glow", 170), {{0, {.scale = 0.6F}}, {3, {}, Ease::Out}, {12, {.opacity = 0}}});
    addPart(burst, picture("effects/burst", 130),
            {{1, {.scale = 0.5F, .flash = 0.5F}},
             {4, {.rotation = 12}, Ease::Out},
             {9, {.scale = 0.3F, .rotation = 30, .opacity = 0}, Ease::In}});
    addPart(burst, picture("effects/burst", 76),
            {{1, {.scale = 0.5F, .flash = 0.9F}},
             {4, {.rotation = -14, .flash = 0.8F}, Ease::Out},
             {8, {.scale = 0.2F, .rotation = -30, .opacity = 0, .flash = 0.8F}, Ease::In}});
    addPart(burst, picture("effects/ring", 140), {{1, {.scale = 0.4F}}, {11, {.opacity = 0}, Ease::Out}});
    // Starting on frame 3 and lasting 14, the shards end on frame 17, which sets the burst's
    // length.
    addSpray(burst, picture("effects/shard", 26), 8, 72, 14, playFrame + 1);

    Symbol mote;
    mote.add(picture("effects/glow", 64));
    mote.add(picture("effects/spark", 34)).posed({.flash = 0.5F});
    addPart(burst, std::move(mote), {{1, {}}, {10, {.x = toStaff.x, .y = toStaff.y, .scale = 0.7F, .rotation = 180}}});
    return burst;
}

Symbol rippleLook()
{
    Symbol ripple = oneShot(12);
    addPart(ripple, picture("effects/ring", 150), {{0, {.scale = 0.6F}}, {9, {.opacity = 0}, Ease::Out}});
    addSpray(ripple, picture("effects/spark", 22), 6, 64, 10);
    return ripple;
}

Symbol beamLook()
{
    Symbol beam = oneShot(16);
    addPart(beam, picture("board/beam", {battleLayout::board.width + 30, 120}),
            {{0, {.scaleY = 0.5F}}, {2, {.opacity = 0.8F}, Ease::Out}, {14, {.scaleY = 0.15F, .opacity = 0}}});
    return beam;
}

Symbol missLook()
{
    Symbol miss = oneShot(19);
    addSpray(miss, picture("effects/puff", 34), 6, 44, 11, playFrame + 3);
    addPart(miss, picture("board/miss", 64),
            {{0, {.scale = 1.6F, .opacity = 0.4F}},
             {5, {}, Ease::Back},
             {12, {}},
             {17, {.y = 10, .scale = 0.7F, .opacity = 0}, Ease::In}});
    return miss;
}

Symbol comboLook(Point middle, Point park)
{
    // The sign has faded out on this frame, so its move back to the park is not seen. The last key
    // is counted back from this number and moves with it.
    constexpr int parkFrame = 47;
    Symbol sign;
    sign.add(kit("button_red", {116, 56}));
    sign.add(text({104, 22}, outlined(17), "COMBO")).at(0, -14);
    sign.add("txt_bonus", text({104, 32}, outlined(25, palette::gold))).at(0, 7);

    Symbol marker = oneShot(parkFrame + 1);
    addPart(marker, std::move(sign),
            {{0, {.opacity = 0}},
             {9, {.scale = 0.3F, .rotation = -20, .flash = 1}, Ease::Jump}, // once the cell under it has burst
             {16, {.rotation = -4}, Ease::Back},
             {36, {.y = -6, .rotation = -4}},
             {parkFrame - playFrame, {.y = -24, .rotation = -4, .opacity = 0}, Ease::In}})
        .at(middle);
    marker.script(parkFrame, [park](Clip& clip) { clip.setPosition(park); });
    return marker;
}

Symbol monsterDamageLook()
{
    Symbol popup = oneShot(17);
    addPart(popup, picture("effects/burst", 120),
            {{0, {.scale = 0.7F}},
             {2, {.rotation = 10, .opacity = 0.8F, .tint = palette::gold}, Ease::Out},
             {5, {.scale = 1.1F, .opacity = 0, .tint = palette::gold}}})
        .at(-14, 6);
    addPart(popup, picture("effects/ring", 150), {{0, {.scale = 0.3F}}, {9, {.opacity = 0}, Ease::Out}});
    addSpray(popup, picture("effects/spark", 24), 8, 68, 12);
    Symbol mark;
    mark.add(picture("items/item5", 40)).at(-62, 0);
    addDamageLabel(popup, palette::gold, "mc_attackincrease", std::move(mark));
    return popup;
}

Symbol heroDamageLook()
{
    Symbol popup = oneShot(17);
    Symbol mark;
    mark.add(picture("effects/shield", {121, 132})).at(-6, 56);
    mark.add(picture("items/item6", 54)).at(42, 56);
    addDamageLabel(popup, palette::red, "mc_fulldefense", std::move(mark));
    return popup;
}

Symbol projectileLook(std::string name)
{
    Symbol projectile(playFrame + 1);
    // Reaching frame 3 sends it straight back to frame 2, so the projectile stays in sight until
    // it is sent to frame 1.
    projectile.stopAt(restFrame).jumpAt(playFrame + 1, playFrame);
    projectile.add(picture("effects/glow", 100)).frames(playFrame, playFrame + 1).posed({.tint = palette::red});
    projectile.add(picture(std::move(name), 60)).frames(playFrame, playFrame + 1).motion(spin(12));
    return projectile;
}

Symbol projectileDriverLook()
{
    Symbol driver = oneShot(playFrame + 2);
    // Frame 4 is left as soon as it is reached, so the ticks run 2, 3, 2, 3; a jump one frame
    // earlier would bring frame 2 on each tick.
    driver.jumpAt(playFrame + 2, playFrame);
    return driver;
}

// x goes -5, 3.5, -2 and back to 0, so the scene ends where it stood. A strength above 6 would
// outrun the margin that backdropLook leaves.
clip::Motion jolt()
{
    constexpr float strength = 5;
    return {
        {{0, {.x = -strength, .y = strength / 3}}, {2, {.x = strength * 0.7F}}, {4, {.x = -strength * 0.4F}}, {7, {}}}};
}

} // namespace tessaloom::game
