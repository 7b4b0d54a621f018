/*
 * Runs the game frame by frame and gives tools a way to look at it and touch it. Time comes from a
 * count of ticks added to the start, unless no start was given. Reading and touching both find
 * clips by path, and a path that leads nowhere becomes an error that names the nearest clip above
 * it.
 */
#include "driver/driver.h"

#include "clip/clip.h"
#include "desktop/graphics/screenshots.h"
#include "driver/clock.h"
#include "server/game_server.h"

#include <stdexcept>

namespace tessaloom::driver {

// The order of the members matters: withClock() reads _start while _host is being built, and _host
// is handed the finished _recorder. The recorder's callback uses _host, so it must not run before
// that is built.
Driver::Driver(Options options, const host::Wrap& wrap)
    : _start(std::move(options.now)), _afterFrame(std::move(options.afterFrame)),
      _recorder(std::move(options.language), [this] { _host.close(); }),
      _host(withClock(std::move(options.game)), _recorder, _recorder,
            [&](const platform::Platform& platform) { return _recorder.listenTo(wrap ? wrap(platform) : platform); })
{
}

// Defined here because the header only declares Screenshots, and unique_ptr needs the whole type
// to delete it.
Driver::~Driver() = default;

host::Options Driver::withClock(host::Options options)
{
    if (!_start.empty() && !isTime(_start))
        throw std::runtime_error("\"" + _start + "\" is not a time of the form YYYY-MM-DD hh:mm:ss");
    // Replaces any clock that the caller set. It holds this object's address, so the driver must
    // stay where it is.
    options.clock = [this] { return now(); };
    return options;
}

std::string Driver::now() const
{
    // Whole division: the clock steps by one second after each framesPerSecond ticks.
    return _start.empty() ? server::localTime() : timeAfter(_start, _ticks / clip::framesPerSecond);
}

void Driver::tick(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        // Counted first, so the clock already includes the frame that the host is about to run.
        ++_ticks;
        _host.tick();
        if (_afterFrame) _afterFrame(*this);
    }
}

std::optional<ClipView> Driver::find(std::string_view path)
{
    const clip::Clip* clip = _host.find(path);
    if (!clip) return std::nullopt;
    return ClipView{.frame = clip->frame(),
                    .label = std::string(clip->label()),
                    .position = clip->position(),
                    .visible = clip->isVisible(),
                    .box = clip->box(),
                    .text = clip->text()};
}

ClipView Driver::get(std::string_view path)
{
    if (auto view = find(path)) return std::move(*view);
    throw std::runtime_error(whyMissing(path));
}

std::string Driver::whyMissing(std::string_view path)
{
    std::string_view ancestor = path;
    // For "a.b.c" this tries "a.b", then "a", then the root, which has to exist for the loop to
    // end.
    do {
        const std::size_t dot = ancestor.rfind('.');
        ancestor = dot == std::string_view::npos ? "." : ancestor.substr(0, dot);
    } while (!_host.find(ancestor));

    const clip::Clip& clip = *_host.find(ancestor);
    return "there is no " + std::string(path) + ": " + std::string(ancestor == "." ? "the root" : ancestor) +
           " shows frame " + std::to_string(clip.frame()) +
           (clip.label().empty() ? "" : " (" + std::string(clip.label()) + ")");
}

// Down and up arrive with no tick between them.
void Driver::press(std::string_view path)
{
    const clip::Point centre = get(path).box.centre();
    _host.touchDown(centre);
    _host.touchUp(centre);
}

void Driver::drag(std::string_view from, std::string_view to)
{
    // Both ends are looked up before the first touch, so a missing target throws without leaving a
    // finger down.
    const clip::Point start = get(from).box.centre();
    const clip::Point end = get(to).box.centre();
    _host.touchDown(start);
    _host.touchMove(end);
    _host.touchUp(end);
}

clip::Drawing Driver::drawing() const
{
    clip::Drawing drawing;
    _host.draw(drawing);
    return drawing;
}

void Driver::shot(const std::string& file)
{
    if (!_screenshots) _screenshots = std::make_unique<desktop::Screenshots>();
    _screenshots->write(drawing(), file);
}

} // namespace tessaloom::driver
