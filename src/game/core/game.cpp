/*
 * Wires up the shared game object and passes its state on to the screen: the language as a frame
 * number, the wallet and level as the lobby's figures.
 */
#include "game/core/game.h"

#include "game/ui/motions.h"

namespace tessaloom::game {

// Members are built in the order the struct declares them, not in the order written here. The
// state has to precede the save record, screen, server and menu that are given it, and the dialog
// has to precede the server.
Game::Game(const tessaloom::platform::Platform& outside, std::uint64_t seed, clip::Content look)
    : platform(outside), random(seed), save(state, outside.store, outside.secrets, outside.device.language()),
      screen(std::move(look), outside.audio, state.settings), dialog(screen),
      server(outside.network, state.account, save, dialog), menu(screen, state)
{
}

void applyLanguage(Game& game)
{
    game.screen.stage.setLanguageFrame(numberOf(game.language()));
}

void goldZizodSet(Game& game)
{
    if (!game.screen.shows(RootFrame::Lobby)) return;
    const Wallet& wallet = game.state.wallet;
    const std::pair<std::string_view, int> figures[] = {{"txt_gem", wallet.tqJewelNum},
                                                        {"txt_gold", wallet.tqGoldNum},
                                                        {"txt_zizod", wallet.tqZizodNum},
                                                        {"txt_level", game.state.player.tqMyLevelNum}};
    for (const auto& [name, figure] : figures) {
        Clip& field = game.root()[name];
        const std::string shown = std::to_string(figure);
        // A field bumps only when a figure already on show changes; an empty one is filled without
        // motion.
        if (field.text() != shown && field.text() != "") field.animate(bump());
        field.setText(shown);
    }
}

} // namespace tessaloom::game
