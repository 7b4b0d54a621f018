/*
 * Puts the game together with its storage, network and overlay, and passes the outer program's
 * ticks, drawing and input on to them. The game and the overlay each have a stage: both are drawn,
 * but input goes to the overlay's while it is modal and to the game's otherwise. The server is
 * either built in, and reached within the process, or remote, and reached by its URL. The parts
 * live together in one object, whose member order fixes how they are made and destroyed.
 */
#include "host/host.h"

#include "clip/stage.h"
#include "desktop/network/http_network.h"
#include "desktop/storage/encrypted_store.h"
#include "desktop/storage/file_store.h"
#include "desktop/storage/local_game_services.h"
#include "game/root/game_root.h"
#include "server/in_process_network.h"
#include "standins/overlay.h"

#include <utility>

namespace tessaloom::host {
namespace {

std::unique_ptr<server::GameServer> makeBuiltInServer(const Options& options, const desktop::DataFolder& folder,
                                                      const platform::Device& device)
{
    // A null result stands for a remote server, and `makeNetwork` chooses by it, so the two
    // functions always agree.
    if (!options.serverUrl.empty()) return nullptr;
    return std::make_unique<server::GameServer>(
        server::GameServer::Options{.databaseFile = folder.file(server::GameServer::databaseName),
                                    .coupons = options.coupons,
                                    .clock = options.clock ? options.clock : server::localTime,
                                    .appVersion = device.appVersion()});
}

std::unique_ptr<platform::Network> makeNetwork(const Options& options, server::GameServer* builtIn)
{
    if (builtIn) return std::make_unique<server::InProcessNetwork>(*builtIn);
    return std::make_unique<desktop::HttpNetwork>(options.serverUrl);
}

} // namespace

/// In the order they are made: the folder is locked before any file in it is opened, and the game goes first.
struct Host::Parts {
    // Members are made in the order of their declarations, whatever the order written here. The
    // network may refer to the built-in server, and `real` binds to the parts above it, so moving
    // a declaration can hand out something not yet made. An empty `wrap` leaves the game on `real`
    // itself.
    Parts(const Options& options, platform::Audio& audio, platform::Device& device, const Wrap& wrap)
        : folder(options.dataDir.empty() ? desktop::DataFolder::defaultPath() : options.dataDir),
          server(makeBuiltInServer(options, folder, device)), network(makeNetwork(options, server.get())),
          overlay(device), real{store, secrets, *network, audio, device, gameServices, overlay, overlay},
          game(wrap ? wrap(real) : real, options.seed)
    {
    }

    // Destruction runs the other way, so the network goes before the server it may talk to.
    desktop::DataFolder folder;
    std::unique_ptr<server::GameServer> server;
    std::unique_ptr<platform::Network> network;
    desktop::FileStore store{folder.file(desktop::plainStoreName)};
    desktop::EncryptedStore secrets{folder};
    desktop::LocalGameServices gameServices{folder};
    standins::Overlay overlay;
    platform::Platform real;
    game::GameRoot game;
};

Host::Host(const Options& options, platform::Audio& audio, platform::Device& device, const Wrap& wrap)
    : _parts(std::make_unique<Parts>(options, audio, device, wrap))
{
}

Host::~Host()
{
    // An explicit `close` may have come before, so the game's own `close` has to bear a second
    // call.
    close();
}

void Host::tick()
{
    _parts->game.tick();
    // The overlay comes second, so it gets the language as it stands after the game's tick.
    _parts->overlay.tick(_parts->game.language());
}

void Host::draw(clip::Drawing& drawing) const
{
    _parts->game.stage().draw(drawing);
    // Drawn last, so that it lies over the game.
    _parts->overlay.stage().draw(drawing);
}

clip::Stage& Host::frontStage() const
{
    return _parts->overlay.isModal() ? _parts->overlay.stage() : _parts->game.stage();
}

void Host::touchDown(clip::Point point)
{
    // The stage is remembered for the whole gesture. If the overlay opens or closes under the
    // finger, the moves and the release still reach the stage that got the press.
    _touched = &frontStage();
    _touched->touchDown(point);
}

void Host::touchMove(clip::Point point)
{
    (_touched ? *_touched : frontStage()).touchMove(point);
}

// The remembered stage is cleared before the release is delivered, so a press made from within
// that call is not wiped afterwards. A release with no press before it goes to the front stage.
void Host::touchUp(clip::Point point)
{
    (_touched ? *std::exchange(_touched, nullptr) : frontStage()).touchUp(point);
}

void Host::back()
{
    // While the overlay is modal the request is dropped, not passed to the overlay.
    if (!_parts->overlay.isModal()) _parts->game.back();
}

void Host::type(std::string_view text)
{
    frontStage().type(text);
}

void Host::eraseCharacter()
{
    frontStage().eraseCharacter();
}

bool Host::hasInputFocus() const
{
    return frontStage().hasInputFocus();
}

void Host::setActive(bool active)
{
    _parts->game.setActive(active);
}

void Host::close()
{
    _parts->game.close();
}

const clip::Clip* Host::find(std::string_view path) const
{
    clip::Clip& root = _parts->game.stage().root();
    if (path == ".") return &root;
    // The game's clips are searched first, so a path found in both trees gives the game's clip.
    // The result is null when neither has it.
    const clip::Clip* found = root.find(path);
    return found ? found : _parts->overlay.stage().root().find(path);
}

server::GameServer* Host::builtInServer() const
{
    // Null when the options name a server URL. The host keeps ownership, so the pointer must not
    // outlive it.
    return _parts->server.get();
}

} // namespace tessaloom::host
