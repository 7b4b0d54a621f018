/*
 * Puts together the clips of the board's cells, the queued and dragged pieces and the random box,
 * and supplies the motions for the queue. Picture and movement are kept apart: going to a labelled
 * frame swaps the picture of the one `mc_tile` inside, while motions are played on that tile. In a
 * cell, the frames of `mc_outline` start those motions, so turning the outline moves the tile as
 * well. Pieces have no outline; showPiece turns the clip and its backing and then starts the
 * motion it was given.
 */
#include "game/battle/look/tiles.h"

#include "clip/clip.h"
#include "game/battle/battle_layout.h"
#include "game/battle/look/frames.h"

namespace tessaloom::game {
namespace {

using namespace battleLayout;
using clip::Clip;
using clip::Motion;
using clip::Pose;

constexpr float tileSide = 82;
constexpr Pose waiting{.tint = clip::rgb(0x8a8296)};
constexpr int firstSkillFrame = 2;
constexpr int afterSkills = firstSkillFrame + skillCount;

// A script changes the picture, so the tile stays the same child that followOutline and
// animatePiece move. It has to be made visible too, because cells and pieces start with it hidden.
void addLook(Symbol& symbol, int frame, std::string_view label, std::string name)
{
    symbol.label(frame, std::string(label)).script(frame, [name = std::move(name)](Clip& clip) {
        clip["mc_tile"].setPicture(name);
        clip["mc_tile"].setVisible(true);
    });
}

/// Labels a frame for each skill, and from `firstWordFrame` on one for each of the other pieces.
void addPieceLooks(Symbol& symbol, int firstWordFrame)
{
    constexpr Numbered<const char*, pieceWordCount> pictures{"board/lucky", "board/bonus_vital", "board/bonus_action",
                                                             "board/bonus_reset"};
    for (int frame = firstSkillFrame; const Skill skill : allSkills())
        addLook(symbol, frame++, labelOf(skill), skill.picture());
    for (const PieceWord word : allPieceWords) addLook(symbol, firstWordFrame++, labelOf(word), pictures[word]);
}

Placement& addTile(Symbol& symbol, float side)
{
    return symbol.add("mc_tile", picture("board/random_box", side)).untouchable();
}

// The frames of a cell's outline, after the free and the filled one.

constexpr int darkFrame = 3;
// Each range starts right after the one before, so another element or piece word moves the later
// ones along. With 8 elements and 4 words, the cleared frames are 4 to 15, refill 16 to 25, flip
// 26 to 36 and block 37 to 45.
constexpr int firstClearedFrame = 4, lastClearedFrame = firstClearedFrame + elementCount + pieceWordCount - 1;
constexpr int refillStart = lastClearedFrame + 1, refillEnd = refillStart + 9;
constexpr int flipStart = refillEnd + 1, flipEnd = flipStart + 10;
constexpr int blockStart = flipEnd + 1, blockEnd = blockStart + 8;

Symbol outlineLook()
{
    using namespace cellClip;
    Symbol outline(blockEnd);
    // A segment plays from its label to its last frame, where a script sends the outline to its
    // resting frame. For the lucky block that is the filled frame, so the lit picture and the
    // tile's filled motion follow.
    const auto addSegment = [&](std::string_view label, int first, int last, int rest) {
        outline.label(first, std::string(label)).script(last, [rest](Clip& clip) { clip.gotoAndStop(rest); });
    };
    outline.stopAt(freeFrame).label(darkFrame, std::string(dark));
    int frame = firstClearedFrame;
    for (const Element element : allElements) outline.label(frame++, clearedLabelOf({.setPuzzleTypeNum = element}));
    for (const PieceWord word : allPieceWords) outline.label(frame++, clearedLabelOf({.word = word}));
    addSegment(refilled, refillStart, refillEnd, freeFrame);
    addSegment(flipped, flipStart, flipEnd, freeFrame);
    addSegment(luckyBlockAppears, blockStart, blockEnd, filledFrame);

    outline.add(picture("board/lit", 100)).frame(filledFrame).motion({{{0, {.scale = 1.2F}}, {7, {}, Ease::Back}}});
    return outline;
}

/// Lets the outline's states move the tile.
void followOutline(Clip& cell)
{
    // A free cell rests in this pose. Refill and flip must end in it, because the return to
    // freeFrame starts no motion of its own.
    constexpr Pose dim{.scale = 0.76F, .tint = clip::rgb(0xb4adbe)};
    Clip& tile = cell["mc_tile"];
    // The handler keeps a reference to the tile, so `mc_tile` has to live as long as `mc_outline`
    // can call it.
    const auto on = [&](int frame, Motion motion) {
        cell["mc_outline"].onFrame(frame, [&tile, motion = std::move(motion)] { tile.animate(motion); });
    };
    cell.stop();
    tile.animate({{{0, dim}}});
    on(cellClip::filledFrame, {{{0, {.scale = 1.2F, .flash = 0.7F}}, {7, {}, Ease::Back}}});
    on(darkFrame, {{{0, {.scale = 1.3F, .rotation = -14}}, {8, {.scale = 0.94F}, Ease::Back}}});
    for (int frame = firstClearedFrame; frame <= lastClearedFrame; ++frame)
        on(frame, {{{0, {.scale = 1.05F, .flash = 0.4F}},
                    {2, {.scale = 1.2F, .flash = 0.9F}, Ease::Out},
                    {6, {.scale = 0.2F, .rotation = 40, .opacity = 0, .flash = 1}, Ease::In}}});
    on(refillStart, {{{0, {.scale = 0.15F, .flash = 0.6F}}, {5, {.scale = 0.88F}, Ease::Out}, {10, dim}}});
    on(flipStart, {{{0, {.flash = 0.8F}}, {4, {.y = -14, .scaleX = 0.04F}, Ease::In}, {11, dim, Ease::Back}}});
    // Reaches scale 1.2 on step 8, when the outline is on the segment's last frame. The filled
    // motion starts at 1.2, so the two join without a jump.
    on(blockStart, {{{0, {.scale = 0.2F, .rotation = -180, .flash = 1}}, {8, {.scale = 1.2F}, Ease::Out}}});
}

Symbol cellBackingLook()
{
    Symbol backing(cellClip::clearedBacking);
    backing.stopEverywhere();
    backing.add(picture("effects/glow", tileSide))
        .frame(cellClip::clearedBacking)
        .posed({.tint = palette::gold})
        .motion({{{4, {}}, {14, {.opacity = 0.2F}}}});
    return backing;
}

/// A piece that casts its shadow this far down; the rare ones glow instead.
Symbol pieceLook(float side, float lift)
{
    Symbol backing(pieceClip::wordBacking);
    backing.stopEverywhere();
    backing.add(picture("board/lucky", side))
        .at(0, lift)
        .posed({.opacity = 0.4F, .tint = clip::rgb(0)})
        .frame(pieceClip::skillBacking);
    backing.add(picture("board/lit", side * 1.2F)).frame(pieceClip::wordBacking);

    Symbol piece(pieceClip::missEnd);
    piece.stopAt(restFrame);
    piece.add("mc_piece", std::move(backing)).untouchable();
    addTile(piece, side).hidden();
    addPieceLooks(piece, afterSkills);
    return piece;
}

// Backing and tile are siblings, so both need the motion; otherwise the shadow or glow would stay
// behind.
void animatePiece(Clip& piece, const Motion& motion)
{
    piece["mc_piece"].animate(motion);
    piece["mc_tile"].animate(motion);
}

} // namespace

Symbol cellLook()
{
    // The cleared frame gets a label but no look, so the tile keeps its last picture while it
    // bursts. With 4 words, 8 elements and `cleared` on frame c, the words are on c + 1 to c + 4,
    // the lucky blocks on c + 5 to c + 12 and dark magic on c + 13, the last frame.
    constexpr int clearedFrame = afterSkills, firstBlockFrame = clearedFrame + 1 + pieceWordCount;
    Symbol cell(firstBlockFrame + elementCount);
    cell.script(restFrame, followOutline);
    cell.add("mc_hit", clip::HitArea{{cellSide, cellSide}});
    cell.add("mc_piecebg", cellBackingLook()).untouchable();
    cell.add("mc_outline", outlineLook()).untouchable();
    addTile(cell, tileSide).hidden();

    addPieceLooks(cell, clearedFrame + 1);
    cell.label(clearedFrame, std::string(cellClip::cleared));
    for (int frame = firstBlockFrame; const Element element : allElements)
        addLook(cell, frame++, labelOf(BoardCell{.setPuzzleTypeNum = element}),
                numbered("board/lucky_block", numberOf(element)));
    addLook(cell, cell.frameCount(), cellClip::dark, "board/dark_magic");
    return cell;
}

Symbol queuedPieceLook()
{
    Symbol piece = pieceLook(pieceSide, 3);
    piece.add("mc_hit", clip::HitArea{{pieceStep, tray.height}});
    return piece;
}

Symbol draggedPieceLook()
{
    // Must not pass pieceClip::missEnd, the piece's frame count, so missEnd has to grow with the
    // skills and words.
    constexpr int missStart = afterSkills + pieceWordCount;
    // Wide enough to be under a finger anywhere beside or below the board, where the piece itself cannot follow.
    constexpr Size grip{104, 124};
    Symbol piece = pieceLook(tileSide, 9);
    piece.add(clip::HitArea{grip});
    piece.add("mc_hit", clip::HitArea{{1, 1}});
    piece.label(missStart, std::string(pieceClip::miss)).script(missStart, [](Clip& clip) {
        constexpr clip::Color refused = clip::rgb(0xff7a70);
        animatePiece(clip, {{{0, {.x = -7, .rotation = -8, .tint = refused}},
                             {2, {.x = 7, .scale = 0.9F, .rotation = 8, .tint = refused}},
                             {4, {.scale = 0.6F, .rotation = -8, .opacity = 0.5F, .tint = refused}}}});
    });
    return piece;
}

Symbol randomBoxLook()
{
    const Point middle{randomBox.width / 2, randomBox.height / 2};
    Symbol box(afterSkills + pieceWordCount - 1);
    box.stopEverywhere();
    box.add("mc_hit", clip::HitArea{randomBox.size()}).at(middle);
    box.add(picture("board/lit", randomBox.width * 1.18F)).at(middle).frames(playFrame, box.frameCount()).untouchable();
    addTile(box, randomBox.width).at(middle);
    // Puts the box's own picture back when the clip returns to rest after showing a piece.
    box.script(restFrame, [](Clip& clip) { clip["mc_tile"].setPicture("board/random_box"); });
    addPieceLooks(box, afterSkills);
    return box;
}

clip::Color colorOf(const BoardCell& cell)
{
    constexpr Numbered<clip::Color, pieceWordCount> colors{palette::gold, palette::red, palette::gold, palette::green};
    return cell.word ? colors[*cell.word] : palette::of(cell.setPuzzleTypeNum);
}

void showPiece(Clip& clip, const Piece& piece, const Motion& arrival)
{
    clip.gotoAndStop(labelOf(piece));
    clip["mc_piece"].gotoAndStop(std::holds_alternative<Skill>(piece) ? pieceClip::skillBacking
                                                                      : pieceClip::wordBacking);
    animatePiece(clip, arrival);
}

Motion dealtTo(int place)
{
    // Places count from 1 and each starts one step later: place 1 moves from step 0 to 7, place 3
    // from step 2 to 9.
    return {{{place - 1, {.scale = 0.7F, .scaleX = 0.1F, .flash = 0.7F}}, {place + 6, {}, Ease::Back}}};
}

Motion shiftedTo(int place)
{
    // The last place gets a new piece, which grows where it stands. The others start one place
    // further right and slide left.
    if (place == queueLength) return {{{1, {.scale = 0.3F, .opacity = 0}}, {8, {}, Ease::Back}}};
    return {{{0, {.x = pieceStep}}, {6, {}, Ease::Out}}};
}

Motion queueWaits()
{
    return {{{0, {}}, {8, waiting}}};
}

Motion queueWakes(int place)
{
    return {{{place - 1, waiting}, {place + 1, {.flash = 0.3F}, Ease::Out}, {place + 6, {}}}};
}

Motion pickedUp()
{
    return {{{0, {.scale = 0.9F, .flash = 0.3F}}, {5, {.scale = 1.06F, .rotation = -4}, Ease::Back}}};
}

} // namespace tessaloom::game
