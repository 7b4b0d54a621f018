#include "trials/random_input/ordeal.h"

#include "clip/drawing.h"
#include "game/battle/overlay/overlay_look.h"
#include "game/dialogs/pages.h"
#include "game/firstrun/tutorial_steps.h"
#include "game/menu/menu_pages.h"
#include "support/prepared_player.h"
#include "support/way_on.h"
#include "trials/random_input/garbling.h"
#include "trials/random_input/soundness.h"

#include <gtest/gtest.h>

namespace tessaloom::test {
namespace {

constexpr const char* languages[] = {"ko", "en", "ja", "fr"};
constexpr int minute = 60, day = 24 * 60 * minute;

} // namespace

Ordeal::Ordeal(Start start, std::uint32_t seed, Tally& tally)
    : _random(seed), _tally(tally),
      _player(makePlayer(
          start, {.seed = seed, .language = _random.pick(languages), .coupons = {fidgetCoupons[0], fidgetCoupons[1]}},
          _random)),
      _fidget(*_player, _random)
{
}

void Ordeal::endure(int inputs)
{
    while (_inputs < inputs && !testing::Test::HasFailure()) {
        _road = _random.pick(
            std::array{Road::Prompt, Road::Slow, Road::Slow, Road::Reordering, Road::Hostile, Road::Hostile});
        _inputsPerBattle = _random.pick(std::array{8, 80, 80, 400});
        try {
            playRun(std::min(inputs - _inputs, _random.between(20, 600)));
            restart();
        } catch (const std::exception& error) {
            FAIL() << error.what() << " (input " << _inputs << ", " << whereIs(*_player) << ")";
        }
    }
}

/// Ends early when the player quits the game, or gives up on a reply that a hostile road has cost them.
void Ordeal::playRun(int inputs)
{
    constexpr int inputsWhileWaiting = 25;
    for (int waited = 0; inputs-- > 0 && waited < inputsWhileWaiting;) {
        _fidget.act();
        ++_inputs;
        ++_tally["inputs"];
        // Many inputs share a frame with the next, and most come before the last one's motion has ended.
        if (!pass(_random.pick(std::array{0, 0, 0, 1, 1, 2, 3, 5, 9, 16}))) return;
        waited = _road == Road::Hostile && isWaiting() ? waited + 1 : 0;

        // The long ways are walked, since aimless touches win no battle and hardly get through the tutorial.
        const bool isOnLongWay = _player->label(".") != "map" || _player->x("mc_inittutorial") == 0;
        if (chance(isOnLongWay ? 10 : 30) && !playSensibly(_random.between(1, isOnLongWay ? 12 : 2))) return;
        if (!isOnLongWay && chance(_inputsPerBattle) && !headForBattle()) return;
        if (chance(15000) && !pass(11 * minute * clip::framesPerSecond)) return;
        if (chance(150)) checkSoundness();
        if (testing::Test::HasFailure()) return;
    }
    if (chance(2)) checkSoundness();
}

void Ordeal::restart()
{
    ++_tally["restarts"];
    _player->replies().restore();
    _player->quit();
    _player->forgetEvents();
    checkProgress();
    _player->options().seed = static_cast<std::uint32_t>(_random.below(INT32_MAX));
    _player->restartAfter(_random.pick(std::array{0, 0, 5, 11 * minute, 90 * minute, day, 40 * day, -day}));
}

/// Sets what becomes of the next replies, and lets some of the held ones arrive.
void Ordeal::meddle()
{
    Replies& replies = _player->replies();
    replies.restore();
    if (_road == Road::Prompt) return;
    replies.hold();
    while (replies.heldCount() > 0 && chance(6)) {
        replies.releaseOne(_road == Road::Slow ? 0 : _random.below(replies.heldCount()));
        ++_tally["replies late"];
    }
    if (_road != Road::Hostile) return;

    const int fate = _random.below(20);
    if (fate == 0) replies.drop();
    if (fate == 1) replies.refuse();
    if (fate < 10) return;
    replies.rewrite({}, [this](const std::string& body) {
        ++_tally["replies malformed"];
        std::string spoiled = garbled(body, _random);
        // A wrong key cannot be told from a right one, and would end this player's trial.
        const std::string key = platform::Json::parse(spoiled).field("key").text();
        return key.empty() || body.find(key) != std::string::npos ? spoiled : body;
    });
}

/// Lets frames pass. False when the player has quit the game.
bool Ordeal::pass(int frames)
{
    const bool hasQuit = !_player->events(EventKind::Quit).empty();
    for (const Request& result : _player->requests("Result_Save"))
        ++_tally[result["tqGameWinNum"] == "1" ? "battles won" : "battles lost"];
    _player->forgetEvents();
    if (hasQuit) return false;

    noteScreen();
    constexpr int framesPerChange = 4;
    for (int passed = 0; passed < frames; passed += framesPerChange) {
        meddle();
        _player->tick(std::min(frames - passed, framesPerChange));
    }
    _tally["frames"] += frames;
    return true;
}

bool Ordeal::playSensibly(int steps)
{
    for (int step = 0; step < steps; ++step) {
        const int frames = stepTowardsLobby(*_player);
        // The fidget's turn may come in the middle of what the last step set going.
        if (!pass(step + 1 < steps ? frames : _random.below(frames))) return false;
    }
    return true;
}

/// Presses what leads to the next stage or to a replay, as far as nothing comes between.
bool Ordeal::headForBattle()
{
    const std::string start = inMenu("btn_start");
    const std::vector<std::string> ways[] = {
        {"mc_currentarea.btn_blank", start},
        {"mc_dragonunlock.btn_blank", start},
        {"btn_map", inMenu("mc_map" + std::to_string(_random.between(1, 2))), inMenu("mc_stagenum1"), start}};
    if (!playSensibly(4)) return false;
    for (const std::string& path : _random.pick(ways)) {
        if (!pass(game::menuOpenFrame)) return false;
        if (_player->sees(path)) _player->press(path);
    }
    return pass(0);
}

void Ordeal::checkSoundness()
{
    if (_road == Road::Hostile) return;
    SCOPED_TRACE("input " + std::to_string(_inputs) + ", from " + whereIs(*_player));
    // Older replies must not be overtaken by those that are no longer held.
    Replies& replies = _player->replies();
    replies.hold();
    do {
        if (replies.heldCount() > 0) replies.release();
        _player->tick(2);
    } while (replies.heldCount() > 0);
    replies.restore();
    findWayToLobby(*_player);
    ++_tally["ways back to the lobby"];

    // Each reply's total replaces the last, so totals that overtake each other end up stale until the next.
    if (_road != Road::Reordering) {
        expectTotalsOfServer(*_player);
        ++_tally["checks of the totals"];
    }
    expectPositionsOfServer(*_player);
}

/// The account never falls back to a replayed stage, unless the game was told a lie about where it stood.
void Ordeal::checkProgress()
{
    if (_player->secret("tqMySkey").empty()) return;
    for (const std::string stem : {"tqGame", "tqGameDragon"}) {
        const std::pair reached{_player->accountNumber(stem + "AreaNum"), _player->accountNumber(stem + "StageNum")};
        EXPECT_TRUE(_road == Road::Hostile || reached >= _reached[stem]) << stem << " fell back by input " << _inputs;
        _reached[stem] = reached;
    }
}

void Ordeal::noteScreen()
{
    const auto note = [this](const char* kind, std::string_view clip) {
        ++_tally[kind + std::to_string(_player->frame(clip))];
    };
    note("step ", ".");
    if (_player->frame("mc_mainmenupopup") == game::menuOpenFrame) note("menu page ", "mc_mainmenupopup.mc_mainmenu");
    if (_player->x("mc_message") == 0) note("dialog page ", "mc_message");
    if (_player->x("mc_inittutorial") == 0) note("first-run frame ", "mc_inittutorial");
}

/// Whether the screen is one that only a reply moves on.
bool Ordeal::isWaiting()
{
    if (_player->x("mc_message") == 0)
        return game::infoOf(static_cast<game::DialogPage>(_player->frame("mc_message"))).isWait();
    if (_player->exists("mc_start")) return _player->frame("mc_start") == game::numberOf(game::OverlayFrame::DataSave);
    return _player->frame(".") == 1 || _player->frame("mc_inittutorial") == game::rewardWaitFrame;
}

} // namespace tessaloom::test
