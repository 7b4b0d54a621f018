/*
 * Turns random numbers into touches, drags, typing, back presses and changes of focus. One roll in
 * act picks the kind of input, and the helpers then find a target, either in what the game
 * currently draws or in lists of known controls. Nothing but the generator's state is kept here
 * between calls, so a touch that one act begins may be moved or ended by a later one.
 */
#include "trials/random_input/fidget.h"

#include "driver/driver.h"
#include "game/dialogs/pages.h"
#include "support/prepared_player.h"

#include <algorithm>

namespace tessaloom::test {
namespace {

using clip::Point;

// The controls that lead on to the deeper pages, which aimless touches would seldom hit one after the other.
constexpr const char* lobbyLandmarks[] = {"mc_currentarea.btn_blank",
                                          "mc_dragonunlock.btn_blank",
                                          "btn_map",
                                          "mc_mission",
                                          "btn_goldcharge",
                                          "btn_gemcharge",
                                          "mc_btn_info",
                                          "mc_btn_skill",
                                          "mc_btn_shop",
                                          "mc_btn_achievement"};
// These are relative to the menu and get their full path from inMenu, whereas the lobby's names
// are used as they stand.
constexpr const char* pageLandmarks[] = {"btn_start",
                                         "mc_stagenum1",
                                         "mc_shopclip.btn_itembuy",
                                         "mc_shopclip.btn_gacha",
                                         "mc_skillbuttonclip.btn_blank",
                                         "mc_missionclip1.btn_receive",
                                         "btn_coupon"};

} // namespace

void Fidget::act()
{
    // The thresholds add up: a roll of 70 passes 52 and 68 and taps anywhere, which has a share of
    // 73 - 68 = 5 in 100. Changing one share shifts its neighbour's unless the later thresholds
    // move too.
    const int roll = _random.below(100);
    if (roll < 52) return tap(somethingSeen());
    if (roll < 68) return pressLandmark();
    if (roll < 73) return tap(anywhere());
    if (roll < 81) return drag();
    // The next three send halves of a gesture, so the game also meets a second touch without a
    // release, or a release without a touch.
    if (roll < 84) return _player.touchDown(somethingSeen());
    if (roll < 86) return _player.touchMove(anywhere());
    if (roll < 89) return _player.touchUp(_random.below(2) ? somethingSeen() : anywhere());
    if (roll < 93) return _player.back();
    if (roll < 98) return type();
    _player.setActive(_random.below(2) == 0);
}

/// On the stage or a little beside it, and now and then where the hidden popups stand.
Point Fidget::anywhere()
{
    const int margin = _random.below(8) == 0 ? 1000 : 40;
    const auto along = [&](float length) {
        return static_cast<float>(_random.between(-margin, static_cast<int>(length) + margin));
    };
    return {along(clip::stageRect.width), along(clip::stageRect.height)};
}

/// The middle of something that is drawn, and mostly of something in front of the last veil over the stage.
Point Fidget::somethingSeen()
{
    clip::Drawing drawing;
    _player.driver().host().draw(drawing);
    const bool looksBehindVeils = _random.below(8) == 0;
    std::vector<Point> points;
    for (const clip::DrawItem& item : drawing) {
        const clip::Rect box = item.transform(clip::Rect::around({}, clip::sizeOf(*item.graphic)));
        // Later items are drawn over earlier ones, so an item as large as the stage discards the
        // points gathered before it. With a button, a veil and a dialog's button drawn in that
        // order, the veil's centre and the dialog's button remain. Only the size is compared, not
        // position or transparency.
        if (!looksBehindVeils && box.width >= clip::stageRect.width && box.height >= clip::stageRect.height)
            points.clear();
        points.push_back(box.centre());
    }
    return points.empty() ? anywhere() : _random.pick(points);
}

void Fidget::tap(Point point)
{
    _player.touchDown(point);
    _player.touchUp(point);
}

void Fidget::drag()
{
    const std::string piece = "mc_puzzleblock" + std::to_string(_random.between(1, 5));
    // The target is chosen before the touch goes down, hence from the drawing as it was before the
    // piece could react.
    const Point to = _random.below(4) == 0 ? anywhere() : somethingSeen();
    _player.touchDown(_player.exists(piece) ? _player.box(piece).centre() : somethingSeen());
    _player.touchMove(to);
    _player.touchUp(to);
}

void Fidget::pressLandmark()
{
    std::vector<std::string> paths;
    // A dialog is open when its clip stands at x 0, and its frame number then serves as the
    // DialogPage.
    if (_player.x("mc_message") == 0) {
        const game::PageInfo& page = game::infoOf(static_cast<game::DialogPage>(_player.frame("mc_message")));
        for (const std::string& name : {page.yesName(), page.noName(), page.priceName(game::Currency::Gold),
                                        page.priceName(game::Currency::Zizod)})
            paths.push_back("mc_message." + name);
    } else {
        for (const char* name : pageLandmarks) paths.push_back(inMenu(name));
    }
    const auto isHidden = [this](const std::string& path) { return !_player.sees(path); };
    // Controls that are not on screen are dropped here, and again after the lobby's list steps in,
    // since that list is unfiltered too. If nothing survives, any drawn thing is tapped.
    std::erase_if(paths, isHidden);
    if (paths.empty()) paths.assign(std::begin(lobbyLandmarks), std::end(lobbyLandmarks));
    std::erase_if(paths, isHidden);
    tap(paths.empty() ? somethingSeen() : _player.box(_random.pick(paths)).centre());
}

void Fidget::type()
{
    // Besides the two codes, these try an empty text, characters with a meaning in queries, bytes
    // that are not valid UTF-8, and 40 digits in a row.
    constexpr const char* texts[] = {fidgetCoupons[0],
                                     fidgetCoupons[1],
                                     "a",
                                     "",
                                     "&uid=1 %00\n",
                                     "쿠폰\xff\xe3",
                                     "0123456789012345678901234567890123456789"};
    if (_random.below(4) == 0) return _player.driver().host().eraseCharacter();
    _player.type(_random.pick(texts));
}

} // namespace tessaloom::test
