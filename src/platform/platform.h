#pragma once

#include "platform/audio.h"
#include "platform/device.h"
#include "platform/network.h"
#include "platform/services.h"
#include "platform/stores.h"

namespace tessaloom::platform {

/// Everything the game knows of the world outside it. A port provides these and draws the stage.
struct Platform {
    KeyValueStore& store;
    SecretStore& secrets;
    Network& network;
    Audio& audio;
    Device& device;
    GameServices& gameServices;
    VideoService& videos;
    ShareService& sharing;
};

} // namespace tessaloom::platform
