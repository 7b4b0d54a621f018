// What a player waits for, and what has happened meanwhile.

#include "support/player.h"

#include "driver/driver.h"

#include <stdexcept>

namespace tessaloom::test {

// The condition is tested before each tick, so one that already holds costs no frames and gives 0.
// With mostFrames at 3 it is tested four times around three ticks before the throw. The complaint
// is a function, so that its text is built on failure alone and tells the state of that moment.
int Player::wait(const std::function<bool()>& condition, int mostFrames, const std::function<std::string()>& complaint)
{
    int frames = 0;
    for (; !condition(); ++frames) {
        if (frames >= mostFrames)
            throw std::runtime_error("waited " + std::to_string(mostFrames) + " frames for " + complaint());
        tick();
    }
    return frames;
}

std::string Player::describe(std::string_view path)
{
    if (!exists(path)) return driver().whyMissing(path);
    return std::string(path) + " shows frame " + std::to_string(frame(path)) + " \"" + label(path) + "\"" +
           (sees(path) ? "" : " out of sight");
}

int Player::waitFor(std::string_view path)
{
    return wait([&] { return sees(path); }, patience, [&] { return "a sight of it, but " + describe(path); });
}

// Existence is tested before the frame, so a clip that has not appeared yet just keeps the wait
// going.
int Player::waitFor(std::string_view path, int wanted, int mostFrames)
{
    return wait([&] { return exists(path) && frame(path) == wanted; }, mostFrames,
                [&] { return "frame " + std::to_string(wanted) + ", but " + describe(path); });
}

int Player::waitFor(std::string_view path, std::string_view wanted, int mostFrames)
{
    return wait([&] { return exists(path) && label(path) == wanted; }, mostFrames,
                [&] { return "\"" + std::string(wanted) + "\", but " + describe(path); });
}

int Player::waitUntil(const std::function<bool()>& condition, int mostFrames)
{
    return wait(condition, mostFrames, [] { return "a condition that never held"; });
}

const std::vector<driver::Event>& Player::allEvents()
{
    // The recorder's events are moved to the end of _events, which keeps them from one call to the
    // next. Without a driver, the caller gets what was gathered earlier.
    if (_driver)
        for (driver::Event& event : _driver->recorder().takeEvents()) _events.push_back(std::move(event));
    return _events;
}

std::vector<std::string> Player::events(EventKind kind)
{
    std::vector<std::string> values;
    for (const driver::Event& event : allEvents())
        if (event.kind == kind) values.push_back(event.value);
    return values;
}

std::vector<int> Player::sounds()
{
    std::vector<int> numbers;
    for (const std::string& value : events(EventKind::Sound)) numbers.push_back(std::stoi(value));
    return numbers;
}

// The path is matched anywhere in the event's value, so an empty one gives every request gathered
// since the last forgetEvents.
std::vector<Request> Player::requests(std::string_view path)
{
    std::vector<Request> sent;
    for (const driver::Event& event : allEvents())
        if (event.kind == EventKind::Request && event.value.find(path) != std::string::npos)
            sent.push_back({event.value, platform::decodeForm(event.form).value()});
    return sent;
}

void Player::forgetEvents()
{
    // What the recorder still holds is drawn in first. Otherwise those older events would turn up
    // at the next call, after the clearing.
    allEvents();
    _events.clear();
}

std::vector<int> Player::loopingSounds()
{
    return driver().recorder().loopingSounds();
}

} // namespace tessaloom::test
