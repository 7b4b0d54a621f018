/*
 * Builds the hero and the monsters, each as an outer clip that keeps the battle's time and an
 * inner body that acts. A segment's first frame runs a script that sends the hero's mc_pose to a
 * drawn act, or gives the monster's mc_load a computed motion. The inner act then runs on by
 * itself, even after the outer clip has gone back to idling. The monster's run, the missile and
 * the hero's change of drawing are all counted from blowLands, so they keep step when the turn's
 * tick changes.
 */
#include "game/battle/look/figures.h"

#include "clip/clip.h"
#include "game/battle/battle_layout.h"
#include "game/battle/look/effects.h"
#include "game/battle/look/frames.h"
#include "game/data/tables/lineups.h"
#include "game/data/tables/monsters.h"
#include "game/ui/motions.h"

namespace tessaloom::game {
namespace {

using clip::Clip;
using clip::Key;
using clip::Motion;

constexpr float feet = 53; ///< below the middle of a figure
// At 30 frames a second, for example, this is 900 * 30 / 1000 = 27, and the missile leaves on 21.
constexpr int blowLands = turnTickMs * clip::framesPerSecond / 1000;
constexpr int missileLeaves = blowLands - 6;

/// The hero's drawings, one act after another.
Symbol heroPoses()
{
    // First frames of the acts. Idle flows on into blink; each later act begins right after the
    // jump or stop that ends the one before. The cast act fills frames up to 98 + missileLeaves +
    // 11 and has its jump on 131, so missileLeaves can be 21 at most.
    constexpr int idle = 1, blink = 93, cast = 98, hit = 132, die = 149, cheer = 175, sad = 216, last = 226;
    Symbol poses(last);
    // Pivot and place are the same point, so the drawing keeps its place while it stretches and
    // turns about the feet.
    const auto show = [&](const char* pose, int start, std::vector<Key> keys) -> Placement& {
        return addPart(poses, picture(std::string("hero/") + pose, {110, 120}), std::move(keys), start)
            .pivot(-5, feet)
            .at(-5, feet);
    };
    constexpr clip::Pose inhaled{.scaleX = 0.985F, .scaleY = 1.035F};
    constexpr clip::Color hurt = clip::rgb(0xffc0b8);

    show("idle", idle, {{0, {}}, {23, inhaled}, {46, {}}, {69, inhaled}, {blink - idle - 1, {}}});
    show("blink", blink, {{0, {}}, {3, {}}});
    poses.jumpAt(cast - 1, idle);

    show("windup", cast,
         {{0, {.scaleX = 1.08F, .scaleY = 0.9F}},
          {5, {}, Ease::Back},
          {missileLeaves - 1, {.x = -5, .scaleY = 1.04F, .rotation = -6}}});
    show("attack", cast + missileLeaves,
         {{0, {.x = 8, .scaleX = 1.08F, .rotation = 5}}, {3, {.x = 14, .rotation = 3}, Ease::Out}, {11, {}}});
    poses.label(cast, "cast").jumpAt(hit - 1, idle);

    show("hit", hit,
         {{0, {.x = -2, .flash = 0.9F}}, {3, {.x = -6, .rotation = -6, .tint = hurt}, Ease::Out}, {15, {}}});
    addPart(poses, picture("effects/slash", 100),
            {{0, {.scale = 0.8F}}, {3, {}, Ease::Out}, {8, {.opacity = 0, .tint = palette::red}}}, hit);
    poses.label(hit, "hit").jumpAt(die - 1, idle);

    show("hit", die,
         {{0, {.flash = 0.9F}},
          {5, {.x = 6, .y = -18, .rotation = -10, .tint = hurt}, Ease::Out},
          {10, {.x = 20, .rotation = -24, .tint = hurt}, Ease::In}});
    show("dead", die + 11, {{0, {.scaleX = 1.15F, .scaleY = 0.7F}}, {8, {}, Ease::Back}, {cheer - die - 12, {}}});
    poses.label(die, "die").stopAt(cheer - 1);

    show("attack", cheer, {{0, {.x = 8}}, {6, {}}});
    show("cheer", cheer + 7,
         {{0, {}},
          {6, {.y = -20}, Ease::Out},
          {12, {}, Ease::In},
          {14, {.scaleY = 0.92F}},
          {20, {.y = -14}, Ease::Out},
          {26, {}, Ease::In},
          {sad - cheer - 8, {}}});
    poses.label(cheer, std::string(heroClip::cheer)).stopAt(sad - 1);

    show("sad", sad, {{0, {.scaleY = 1.05F}}, {last - sad, {}, Ease::Out}});
    poses.label(sad, std::string(heroClip::giveUp)).stopAt(last);
    return poses;
}

Symbol missileLook()
{
    Symbol missile(elementCount);
    missile.stopEverywhere();
    for (const Element element : allElements) {
        missile.add(picture("effects/glow", 130)).posed({.tint = palette::of(element)}).frame(numberOf(element));
        missile.add(picture(numbered("effects/attack", numberOf(element)), 96)).at(-12, 0).frame(numberOf(element));
    }
    return missile;
}

Symbol monsterPictures()
{
    Symbol pictures(monsterCount + 1);
    pictures.stopEverywhere();
    // One clip spans the frames of all monsters and only its picture is exchanged, monster 3 on
    // frame 4 for instance; frame 1 has no body. The pivot puts the feet on the origin, so
    // monsterLook sets mc_load down at feet height, and its motions scale and turn from the
    // ground.
    pictures.add("mc_picture", picture("monsters/monster1", {100, 120})).pivot(0, feet).frames(2, monsterCount + 1);
    for (int monster = 1; monster <= monsterCount; ++monster)
        pictures.script(monster + 1, [monster](Clip& clip) {
            clip["mc_picture"].setPicture(numbered("monsters/monster", monster));
        });
    return pictures;
}

/// A monster roars, draws back and runs at the hero; those from further back stop further off.
Motion charge(float from)
{
    const float nearest = battleLayout::hero.x + 50;
    // A monster 200 beyond the nearest point runs 160 and stops 40 short of it; one 100 beyond
    // stops 20 short.
    const float run = (nearest - from) * 0.8F;
    // The run ends one frame before the blow lands. Keys must rise in time, so blowLands has to
    // stay above 16.
    return {{{0, {}},
             {4, {.y = -12, .scale = 1.12F, .rotation = 5}, Ease::Out},
             {9, {.scaleX = 1.06F, .scaleY = 0.94F}, Ease::In},
             {blowLands - 7, {.x = 14, .scaleX = 1.08F, .scaleY = 0.88F, .rotation = 8, .tint = clip::rgb(0xffb0a0)}},
             {blowLands - 1, {.x = run, .y = -8, .rotation = -16}, Ease::In},
             {blowLands + 1, {.x = run + 6, .rotation = -10}},
             {blowLands + 6, {.x = run / 2, .y = -22, .rotation = 4}, Ease::In},
             {blowLands + 12, {}, Ease::Out}}};
}

Motion recoil()
{
    return {{{0, {.x = 6, .flash = 1}},
             {3, {.x = 18, .scaleX = 0.9F, .rotation = 11, .tint = clip::rgb(0xff8a80), .flash = 0.2F}, Ease::Out},
             {15, {}, Ease::Back}}};
}

Motion collapse()
{
    constexpr clip::Color pale = clip::rgb(0xb0a0c0);
    return {{{0, {.x = 6, .flash = 1}},
             {5, {.x = 16, .y = -16, .rotation = 16, .tint = clip::rgb(0xff8a80)}, Ease::Out},
             {10, {.x = 18, .scaleX = 1.12F, .scaleY = 0.84F, .rotation = 6, .tint = pale}, Ease::In},
             {14, {.x = 16, .scaleY = 1.1F, .flash = 1}},
             {18, {.x = 14, .y = -30, .scale = 0.2F, .opacity = 0, .flash = 1}, Ease::In}}};
}

Symbol gemDropLook()
{
    constexpr int delay = 14;
    Symbol gem;
    gem.add(picture("effects/glow", 90)).posed({.tint = palette::of(Element::Water)});
    gem.add(picture("icons/gem", 46));
    // The gem is in sight from frame 16 to 46; its sparks start on frame 28, at the lowest point
    // of its fall.
    Symbol drop = oneShot(playFrame + delay + 31);
    addPart(drop, std::move(gem),
            {{0, {.scale = 0.3F}},
             {6, {.y = -36, .scale = 1.2F}, Ease::Out},
             {12, {.y = 14}, Ease::In},
             {16, {.y = 2}, Ease::Out},
             {22, {.y = 6}},
             {30, {.y = -70, .scale = 0.6F, .opacity = 0, .flash = 1}, Ease::In}},
            playFrame + delay);
    addSpray(drop, picture("effects/spark", 18), 5, 42, 12, playFrame + delay + 12);
    return drop;
}

} // namespace

Symbol heroLook()
{
    constexpr Numbered<int, lineupSlotCount> attacks{18, 35, 55, 78};
    constexpr int hit = 104, die = 120;
    Symbol hero = oneShot(heroClip::dieEnd);
    hero.add(clip::HitArea{{110, 120}});
    hero.add("mc_pose", heroPoses()).untouchable();
    // Present through the attacks but not the hit and die segments. The opening motion keeps it
    // transparent until missileFlight's motion takes its place.
    hero.add("mc_skilleffect", missileLook()).frames(playFrame, hit - 1).motion({{{0, {.opacity = 0}}}}).untouchable();

    // The frame before a segment closes the one in front of it by returning to idle. So the first
    // attack also closes the idle loop, and die, which nothing follows, needs the stop below.
    const auto addSegment = [&](int first, std::string_view label, const char* act) {
        hero.script(first - 1, [](Clip& clip) { clip.gotoAndPlay(heroClip::idle); });
        // Slot 1's attack has 16 frames before its return, fewer than the cast act needs. A script
        // on the idle label that set the pose would cut that act short.
        hero.label(first, std::string(label)).script(first, [act](Clip& clip) { clip["mc_pose"].gotoAndPlay(act); });
    };
    hero.label(playFrame, std::string(heroClip::idle));
    for (int slot = 1; slot <= lineupSlotCount; ++slot)
        addSegment(attacks[slot], numbered(heroClip::attack, slot), "cast");
    addSegment(hit, heroClip::hit, "hit");
    addSegment(die, heroClip::die, "die");
    hero.stopAt(heroClip::dieEnd);
    return hero;
}

Symbol monsterLook()
{
    constexpr int attack = 18, hit = 34, die = 50;
    Symbol monster = oneShot(monsterClip::dieEnd);
    monster.add("mc_load", monsterPictures()).at(0, feet);
    // Starts as collapse turns the body white, 14 frames into the act, and ends on frame 82,
    // before the clip stops on 85.
    addSpray(monster, picture("effects/puff", 58), 7, 44, 18, die + 14);
    monster.add("mc_gemclip", gemDropLook()).untouchable();

    const auto addSegment = [&](int first, std::string_view label, std::function<Motion(float x)> act) {
        monster.jumpAt(first - 1, playFrame).label(first, std::string(label));
        // The figure's x is read when the act starts, not when the look is built, so charge
        // measures from the place that arrangeMonsters gave.
        monster.script(first, [act = std::move(act)](Clip& clip) { clip["mc_load"].animate(act(clip.x())); });
    };
    addSegment(attack, monsterClip::attack, charge);
    addSegment(hit, monsterClip::hit, [](float) { return recoil(); });
    addSegment(die, monsterClip::die, [](float) { return collapse(); });
    monster.stopAt(monsterClip::dieEnd);
    return monster;
}

// Counts from the hero because the missile is part of his clip. With a target 300 to his right it
// ends at 278, 22 short of the middle, one frame before the blow, and vanishes on blowLands.
Motion missileFlight(Point target)
{
    const Point far = target - battleLayout::hero;
    return {{{0, {.x = raisedStaff.x, .y = raisedStaff.y, .scale = 0.1F, .flash = 1}},
             {missileLeaves - 1, {.x = raisedStaff.x, .y = raisedStaff.y - 6, .scale = 0.75F}},
             {missileLeaves, {.x = 62, .y = -4, .scale = 0.9F}},
             {blowLands - 1, {.x = far.x - 22, .y = far.y, .scale = 1.1F, .scaleX = 1.15F}, Ease::Linear},
             {blowLands, {.opacity = 0}, Ease::Jump}}};
}

Symbol targetRingLook()
{
    Symbol ring;
    // The pulse belongs to the picture inside, which leaves the outer clip free for moveTarget's
    // animation; the arrow's bob is set in the same way.
    ring.add(picture("board/target", {104, 36})).at(0, feet - 3).motion(pulse(1.06F, 36));
    return ring;
}

Symbol targetArrowLook()
{
    Symbol arrow;
    arrow.add(picture("icons/pointer", 32)).at(0, -70).motion(bob(5, 36));
    return arrow;
}

} // namespace tessaloom::game
