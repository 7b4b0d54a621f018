/*
 * Plays one battle through the driver as a player would, by looking at clips, pressing and
 * dragging. Each step reads the board afresh, has bestMove choose, acts, and then lets as many
 * frames pass as the action needs. Nothing is remembered between steps, so the screen alone
 * decides what comes next.
 */
#include "bot/bot.h"

#include "driver/driver.h"
#include "game/data/tables/lineups.h"

#include <stdexcept>

namespace tessaloom::bot {
namespace {

// The overlay's frames.
constexpr int cardPage = 41, victoryPage = 76, defeatPage = 111;

// How long things take, in frames.
constexpr int glance = 1, missLength = 5, turnLength = 81;
// Keeps a battle that gets stuck from running for ever; playBattle throws after so many steps.
constexpr int mostSteps = 5000;

std::string pieceAt(int place)
{
    return "mc_puzzleblock" + std::to_string(place);
}

std::string cellAt(int cell)
{
    return "mc_block" + std::to_string(cell);
}

// The label counts just when the frame is neither 1 nor 2. Whatever is not recognised is taken as
// still changing.
CellState stateOf(const driver::ClipView& outline)
{
    if (outline.frame == 1) return CellState::Free;
    if (outline.frame == 2) return CellState::Filled;
    return outline.label == "어둠의마법" ? CellState::Dark : CellState::Changing;
}

} // namespace

Ending Bot::playBattle()
{
    passIntro();
    for (int step = 0; step < mostSteps; ++step) {
        const int page = _driver.get("mc_start").frame;
        if (page == victoryPage) return Ending::Victory;
        if (page == defeatPage) return Ending::Defeat;
        // Once the overlay has gone past the card, the bot makes no more moves and goes on frame
        // by frame, so that it cannot skip the exact frame of a result page.
        _driver.tick(isOver() ? glance : move());
    }
    throw std::runtime_error("the battle does not come to its result page");
}

void Bot::passIntro()
{
    while (_driver.get("mc_start").position.x == 0 && _driver.get("mc_start").frame < cardPage) _driver.tick(glance);
    // Looked at again, since the loop also ends when the overlay has moved aside, and then there
    // is no card to confirm.
    const driver::ClipView overlay = _driver.get("mc_start");
    if (overlay.position.x == 0 && overlay.frame == cardPage) _driver.press("mc_start.btn_ok");
}

// Returns the frames to wait. An aimless move is given up for a reset while the count is not "1";
// at "1" it is played, and the reset goes to a queue with no move at all. An empty count means
// that no reset can be pressed.
int Bot::move()
{
    const std::optional<Move> best = bestMove(look());
    const std::string resets = _driver.get("txt_resetcount").text.value_or("");
    // The last reset is kept for a queue that fits nowhere.
    if (!resets.empty() && (!best || (best->isAimless && resets != "1"))) {
        _driver.press("mc_btn_skillreset");
        return glance;
    }
    if (!best) return miss();
    _driver.drag(pieceAt(best->place), cellAt(best->cell));
    return best->completesLine ? turnLength : glance;
}

int Bot::miss()
{
    _driver.press(pieceAt(1));
    return missLength;
}

Sight Bot::look()
{
    Sight sight;
    for (int cell = 1; SeenCell & seen : sight.cells) {
        const std::string path = cellAt(cell++);
        seen = {_driver.get(path).label, stateOf(_driver.get(path + ".mc_outline"))};
    }
    for (int place = 1; std::string & piece : sight.queue) piece = _driver.get(pieceAt(place++)).label;
    // Goes downwards so that the lowest visible slot is written last and wins: with 2 and 3
    // visible, the target is that of 2. Frames count from 1 and elements from 0.
    for (int slot = game::lineupSlotCount; slot >= 1; --slot)
        if (const auto mark = _driver.get("mc_property" + std::to_string(slot)); mark.visible)
            sight.target = static_cast<game::Element>(mark.frame - 1);
    return sight;
}

bool Bot::isOver()
{
    return _driver.get("mc_start").frame > cardPage;
}

} // namespace tessaloom::bot
