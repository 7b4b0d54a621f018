#pragma once

#include "clip/drawing.h"
#include "platform/platform.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tessaloom::clip {
class Clip;
class Stage;
} // namespace tessaloom::clip

namespace tessaloom::server {
class GameServer;
}

namespace tessaloom::host {

struct Options {
    std::string dataDir;   ///< empty for the user's XDG data folder
    std::string serverUrl; ///< empty for the built-in server
    std::uint64_t seed = 1;
    /// The built-in server's time as "YYYY-MM-DD hh:mm:ss"; without one it is the machine's.
    std::function<std::string()> clock;
    /// The codes that the built-in server accepts.
    std::vector<std::string> coupons;
};

/// Gives the platform that the game is to use in place of the real one, to watch or meddle with what passes.
/// Whatever it puts there must outlive the host.
using Wrap = std::function<platform::Platform(const platform::Platform&)>;

/// One running game with its files, its server and its services: all that the window and the driver have in common.
class Host {
public:
    /// Starts the game. Throws std::runtime_error, with one line for the player, when an option cannot be used.
    Host(const Options& options, platform::Audio& audio, platform::Device& device, const Wrap& wrap = {});
    /// Closes the game.
    ~Host();

    /// One frame's time: the replies that have arrived, then timers and clips.
    void tick();
    /// Appends what the player sees.
    void draw(clip::Drawing& drawing) const;

    // Input, in stage units. A video takes it all while it runs.

    void touchDown(clip::Point point);
    void touchMove(clip::Point point);
    void touchUp(clip::Point point);
    void back();
    void type(std::string_view text);
    void eraseCharacter();
    /// Whether an input field waits for typing.
    bool hasInputFocus() const;
    /// The app gained or lost the foreground.
    void setActive(bool active);
    /// The app is about to end, so the game saves. Closing twice does no harm.
    void close();

    /// The clip at a path of instance names, in the game or else in what shows above it, or null. "." is the root.
    const clip::Clip* find(std::string_view path) const;
    /// Null when the game uses a server elsewhere.
    server::GameServer* builtInServer() const;

private:
    struct Parts;

    clip::Stage& frontStage() const;

    std::unique_ptr<Parts> _parts;
    clip::Stage* _touched = nullptr; ///< a touch ends on the stage where it began
};

} // namespace tessaloom::host
