#pragma once

#include "driver/recorder.h"
#include "host/host.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tessaloom::desktop {
class Screenshots;
}

namespace tessaloom::driver {

/// What can be seen of one clip.
struct ClipView {
    int frame = 1;
    std::string label;
    clip::Point position;
    bool visible = false;
    clip::Rect box;
    std::optional<std::string> text;
};

/// The real game with no window, on a clock that moves only when told to. It can do what a player can, and no more.
/// A game that quits is saved at once, but can still be asked what happened.
/// Whatever cannot be done throws std::runtime_error, with one line that says why.
class Driver {
public:
    struct Options {
        host::Options game;
        std::string language = "en"; ///< the device's
        /// Where the built-in server's clock starts, to move with the ticks. Empty leaves it the machine's.
        std::string now;
        std::function<void(Driver&)> afterFrame; ///< for whoever must see every frame, whoever lets it pass
    };

    /// `wrap` stands between the recorder and the platform, so what it holds back was still recorded.
    explicit Driver(Options options, const host::Wrap& wrap = {});
    ~Driver();

    /// For raw touches, keys and activation.
    host::Host& host() { return _host; }
    Recorder& recorder() { return _recorder; }

    void tick(int frames);
    /// The time on the built-in server's clock.
    std::string now() const;

    /// A path is instance names from the root, joined by dots; "." is the root. Nothing when no clip is there.
    std::optional<ClipView> find(std::string_view path);
    /// The same for a clip that must be there.
    ClipView get(std::string_view path);
    /// Names the nearest ancestor of a missing clip and the frame it shows, which is nearly always the reason.
    std::string whyMissing(std::string_view path);
    /// A touch at the centre of a clip's box: whatever covers it takes the touch.
    void press(std::string_view path);
    void drag(std::string_view from, std::string_view to);
    /// What the player sees.
    clip::Drawing drawing() const;
    /// Writes the stage as a PNG.
    void shot(const std::string& file);

private:
    host::Options withClock(host::Options options);

    std::string _start;
    std::function<void(Driver&)> _afterFrame;
    std::int64_t _ticks = 0;
    Recorder _recorder;
    host::Host _host;
    std::unique_ptr<desktop::Screenshots> _screenshots; ///< made when first needed, since most runs draw nothing
};

} // namespace tessaloom::driver
