/*
 * Acts out a drag for the player with a move that the board really allows. addDragLesson() builds
 * the hidden hand and goal into a step; showFirstMove() later finds the move, places both and
 * starts the hand.
 */
#include "game/firstrun/drag_lesson.h"

#include "game/battle/battle_layout.h"
#include "game/firstrun/first_run.h"
#include "game/firstrun/spotlight.h"
#include "game/ui/motions.h"

namespace tessaloom::game {
namespace {

using namespace battleLayout;

struct Move {
    Skill skill;
    Point from, to;
};

/// The first piece of the queue that a cell asks for, and the topmost such cell.
std::optional<Move> firstMove(Clip& root)
{
    // Queue order comes first, cell order second: if piece 1 fits nowhere and piece 2 fits cells 3
    // and 7, the move is piece 2 to cell 3. Both loops end at the first number that has no clip.
    for (int place = 1; const Clip* piece = root.find(numbered("mc_puzzleblock", place)); ++place) {
        const std::optional<Skill> skill = Skill::fromCode(piece->label());
        if (!skill) continue;
        for (int number = 1; const Clip* block = root.find(numbered("mc_block", number)); ++number)
            if (block->label() == piece->label()) return Move{*skill, queuePlace(place), cell(number)};
    }
    return std::nullopt;
}

/// Takes hold, carries over and lets go, some times over, and then rests at the start.
clip::Motion carry(Point way, int delay)
{
    // In each round the piece grows by frame 13, arrives at 40, is let go by 45 and fades by 62.
    // The key at 64 puts it back at the start unseen, and it reappears by 70.
    constexpr int rounds = 12;
    clip::Motion motion = times(rounds, {{{0, {}},
                                          {8, {}},
                                          {13, {.scale = 1.1F}, Ease::Out},
                                          {40, {.x = way.x, .y = way.y, .scale = 1.1F}},
                                          {45, {.x = way.x, .y = way.y}, Ease::Back},
                                          {56, {.x = way.x, .y = way.y}},
                                          {62, {.x = way.x, .y = way.y, .opacity = 0}},
                                          {64, {.opacity = 0}, Ease::Jump},
                                          {70, {}}}});
    for (clip::Key& key : motion.keys) key.time += delay;
    return motion;
}

} // namespace

void addDragLesson(Symbol& step)
{
    Symbol hand;
    // This picture holds only until showFirstMove() puts in the piece of the move.
    hand.add("mc_piece", picture("board/lucky", pieceSide));
    hand.add(pointingHand()).at(12, 4);
    Symbol lesson;
    lesson.add("mc_goal", kit("selection", {cellSide, cellSide}));
    lesson.add("mc_hand", std::move(hand));
    step.add("mc_drag", std::move(lesson)).hidden().untouchable();
}

void showFirstMove(Game& game, int delay)
{
    const std::optional<Move> move = firstMove(game.root());
    if (!move) return;
    Clip& lesson = firstRunClip(game)["mc_drag"];
    lesson.setVisible(true);
    lesson["mc_goal"].setPosition(move->to);
    lesson["mc_hand.mc_piece"].setPicture(move->skill.picture());
    lesson["mc_hand"].setPosition(move->from);
    // The keys are offsets from the position just set, so the way is the difference of the two
    // points.
    lesson["mc_hand"].animate(carry(move->to - move->from, delay));
}

} // namespace tessaloom::game
