/*
 * A monster's throw at the board starts with a one in two roll and then picks the lowest-numbered
 * filled cell. The driver clip's play frame moves the projectile step by step, and on arrival both
 * clips go to rest and the attack's landing function changes the cell. The target is fixed at
 * launch, so the cell may have changed by the time the projectile lands.
 */
#include "game/battle/board_attacks.h"

#include "game/battle/battle_layout.h"
#include "game/battle/cells.h"
#include "game/battle/look/frames.h"
#include "game/ui/palette.h"

#include <algorithm>

namespace tessaloom::game {
namespace {

using clip::Point;

constexpr int attackOdds = 2;
constexpr int mostDarkCasts = 3;

// A projectile eases towards a point below its cell, and has arrived when it comes near the cell's height.
constexpr float aimBelow = 70, arrivalAbove = 10, easing = 0.1F;
constexpr int framesPerStep = 2;

struct Attack {
    std::string_view projectile, driver;
    void (*land)(Battle&, int cell);
};

void flipPiece(Battle& battle, int cell)
{
    // While the bone flew, the piece may have been cleared, or dark magic may have taken its cell.
    if (!isFilled(battle, cell)) return;
    // A cell without a skill would match no skill piece once it is free again, so it is given a
    // new skill first.
    if (!battle.state.board[cell].setPuzzleFloor) {
        rerollCell(battle, cell);
        showCell(battle, cell);
    }
    outlineOf(battle, cell).gotoAndPlay(cellClip::flipped);
    ripple(battle, cell, palette::white);
}

// Only the clips change and the board entry stays. The outline's dark label is what isDark reads,
// so it must be set here. Unlike flipPiece, this does not ask whether the cell is still filled.
void darkenCell(Battle& battle, int cell)
{
    Clip& block = battle.child("mc_block", cell);
    block.gotoAndStop(cellClip::dark);
    block["mc_outline"].gotoAndStop(cellClip::dark);
    block["mc_piecebg"].gotoAndStop(cellClip::plainBacking);
    ripple(battle, cell, palette::red);
}

/// Where a projectile is seen at a height of its course: on the straight way from its thrower to the cell's middle.
Point seenAt(float y, Point from, Point cell)
{
    // The share reaches 1 ten units above the cell's middle. From height 130 to a middle at 275
    // the span is 135, so a height of 197.5 gives 0.5.
    const float done = std::min((y - from.y) / (cell.y - arrivalAbove - from.y), 1.F);
    return {from.x + (cell.x - from.x) * done, from.y + (cell.y - from.y) * done};
}

void stepProjectile(Battle& battle, const Attack& attack, Point from, int cell)
{
    Clip& projectile = battle[attack.projectile];
    // Aiming 70 below the middle keeps the steps from shrinking to nothing: short of the arrival
    // height, more than 80 units remain, so each step is longer than 8.
    const Point target = battleLayout::cell(cell), before = projectile.position();
    if (before.y + arrivalAbove >= target.y) {
        battle[attack.driver].gotoAndStop(restFrame);
        projectile.gotoAndStop(restFrame);
        return attack.land(battle, cell);
    }
    const Point after{before.x + (target.x - before.x) * easing, before.y + (target.y + aimBelow - before.y) * easing};
    // Both are offsets from the new position. The drawn way starts where the last step's ended, so
    // the figure flies straight although its position eases.
    const Point start = seenAt(before.y, from, target) - after, end = seenAt(after.y, from, target) - after;
    projectile.setPosition(after);
    projectile.animate(
        {{{0, {.x = start.x, .y = start.y}}, {framesPerStep, {.x = end.x, .y = end.y}, clip::Ease::Linear}}});
}

void launch(Battle& battle, const Attack& attack, int slot)
{
    int cell = 1;
    while (cell <= cellCount && !isFilled(battle, cell)) ++cell;
    if (cell > cellCount) return;

    const Point from = battle.child("mc_monsterlload", slot).position();
    battle[attack.projectile].setPosition(from);
    battle[attack.projectile].gotoAndPlay(playFrame);
    // The handler outlives this call, so it holds its own copies of the attack, the start and the
    // cell.
    battle[attack.driver].onFrame(playFrame,
                                  [&battle, attack, from, cell] { stepProjectile(battle, attack, from, cell); });
    battle[attack.driver].gotoAndPlay(playFrame);
}

} // namespace

void skeletonRandomAttack(Battle& battle, int slot)
{
    if (battle.game.random.below(attackOdds) != 0) return;
    launch(battle, {"mc_pieceflipeffect", "mc_pieceflipenterframe", flipPiece}, slot);
}

void darknessRandomAttack(Battle& battle, int slot)
{
    if (battle.game.random.below(attackOdds) != 0 || battle.state.darkLimitedNumber >= mostDarkCasts) return;
    ++battle.state.darkLimitedNumber;
    launch(battle, {"mc_piecedarkeffect", "mc_piecedarkenterframe", darkenCell}, slot);
}

} // namespace tessaloom::game
