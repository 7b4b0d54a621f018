#pragma once

#include "game/data/random.h"
#include "game/data/save_record.h"
#include "game/data/state.h"
#include "game/dialogs/message_dialog.h"
#include "game/menu/main_menu.h"
#include "game/online/server_client.h"
#include "game/ui/screen.h"
#include "platform/platform.h"

#include <cstdint>

namespace tessaloom::game {

/// The state and the shared rooms that every feature works with. It outlives all clips, timers and replies, so
/// their handlers may hold on to it.
struct Game {
    Game(const tessaloom::platform::Platform& outside, std::uint64_t seed, clip::Content look);

    tessaloom::platform::Platform platform;
    Random random;
    GameState state;
    SaveRecord save;
    Screen screen;
    MessageDialog dialog;
    ServerClient server;
    MainMenu menu;
    clip::Timer lifeTimer; ///< the one timer that runs on across all steps

    Clip& root() { return screen.root(); }
    Language language() const { return state.language(); }
    void gameEffectSound(Sound sound) { screen.sounds.gameEffectSound(sound); }
};

/// Turns every text clip, shown or still to come, to the saved language.
void applyLanguage(Game& game);

/// Refreshes the lobby's resource bar from the fields as they are; does nothing on any other step.
void goldZizodSet(Game& game);

} // namespace tessaloom::game
