// What a player does and sees while the game runs.

#include "support/player.h"

#include "driver/clock.h"
#include "driver/driver.h"

#include <stdexcept>

namespace tessaloom::test {

std::string Request::operator[](std::string_view field) const
{
    // The first field of that name wins if it occurs twice.
    for (const auto& [name, value] : form)
        if (name == field) return value;
    return {};
}

Player::Player(PlayerOptions options) : _options(std::move(options))
{
    start();
}

// Defined here because `std::unique_ptr` needs the whole `Driver` to delete it, and the header
// only declares that class.
Player::~Player() = default;

driver::Driver& Player::driver()
{
    if (!_driver) throw std::runtime_error("the game is not running: restart() it first");
    return *_driver;
}

void Player::start()
{
    const host::Options game{
        .dataDir = _folder.path(), .serverUrl = _options.serverUrl, .seed = _options.seed, .coupons = _options.coupons};
    // Puts `_replies` between the game and its network and passes on the other services unchanged.
    // The secret store belongs to this run, so its address is good only until the driver goes.
    const auto meddle = [this](const platform::Platform& inner) {
        _secrets = &inner.secrets;
        _replies.connect(inner.network);
        return platform::Platform{inner.store,  inner.secrets,      _replies,     inner.audio,
                                  inner.device, inner.gameServices, inner.videos, inner.sharing};
    };
    _driver = std::make_unique<driver::Driver>(driver::Driver::Options{game, _options.language, _options.now}, meddle);
}

void Player::quit()
{
    if (!_driver) return;
    // The events and the clock must be taken over while the driver still exists. From then on
    // `now` answers with the time saved here.
    allEvents();
    _options.now = now();
    _driver.reset();
}

void Player::restart()
{
    restartAt(now());
}

void Player::restartAt(std::string time)
{
    quit();
    // Set after `quit`, which writes the old run's time into the same option and would overwrite
    // the new one.
    _options.now = std::move(time);
    start();
}

void Player::restartAfter(int seconds)
{
    restartAt(driver::timeAfter(now(), seconds));
}

std::string Player::now() const
{
    return _driver ? _driver->now() : _options.now;
}

void Player::tick(int frames)
{
    driver().tick(frames);
}

void Player::press(std::string_view path)
{
    driver().press(path);
}

void Player::drag(std::string_view from, std::string_view to)
{
    driver().drag(from, to);
}

void Player::touchDown(clip::Point point)
{
    driver().host().touchDown(point);
}

void Player::touchMove(clip::Point point)
{
    driver().host().touchMove(point);
}

void Player::touchUp(clip::Point point)
{
    driver().host().touchUp(point);
}

void Player::back()
{
    driver().host().back();
}

void Player::type(std::string_view text)
{
    driver().host().type(text);
}

void Player::setActive(bool active)
{
    driver().host().setActive(active);
}

bool Player::exists(std::string_view path)
{
    // Uses `find`, which gives null for a missing clip, where the getters below throw.
    return driver().host().find(path) != nullptr;
}

int Player::frame(std::string_view path)
{
    return driver().get(path).frame;
}

std::string Player::label(std::string_view path)
{
    return driver().get(path).label;
}

std::string Player::text(std::string_view path)
{
    // A clip without a text reads as empty; a missing clip still throws.
    return driver().get(path).text.value_or("");
}

bool Player::visible(std::string_view path)
{
    return driver().get(path).visible;
}

float Player::x(std::string_view path)
{
    return driver().get(path).position.x;
}

float Player::y(std::string_view path)
{
    return driver().get(path).position.y;
}

clip::Rect Player::box(std::string_view path)
{
    return driver().get(path).box;
}

bool Player::sees(std::string_view path)
{
    const auto view = driver().find(path);
    // A clip can be flagged visible and still lie wholly off the stage, which does not count as
    // seen.
    return view && view->visible && view->box.overlaps(clip::stageRect);
}

void Player::shot(const std::string& file)
{
    driver().shot(file);
}

} // namespace tessaloom::test
