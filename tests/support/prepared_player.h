#pragma once

#include "support/player.h"

namespace tessaloom::test {

/// What a returning player has.
struct Preparation {
    int gold = 0, gems = 0, zizod = 0;
    int life = 3000;
    AccountProgress progress;
    /// Changes to the device's store, made after the others.
    std::function<void(platform::KeyValueStore&)> store;
    PlayerOptions device;
};

/// A player in the lobby who has finished the tutorial, taken today's bonus and seen the page of their level.
class PreparedPlayer : public Player {
public:
    explicit PreparedPlayer(const Preparation& preparation = {});

    /// From a start of the app, past the title.
    void enterLobby();
    /// Presses a button of the lobby and waits until the menu is open.
    void openMenu(std::string_view button);
    /// Waits for a page of the dialog, and presses one of its buttons.
    void answer(std::string_view pageLabel, std::string_view button);
    /// The label of the dialog's page; empty while it is hidden.
    std::string dialogPage();
};

/// The path of a child of the menu's panel.
std::string inMenu(std::string_view path);

} // namespace tessaloom::test
