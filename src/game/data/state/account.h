#pragma once

#include <string>

namespace tessaloom::game {

/// Who the player is to the game server.
struct Account {
    std::string tqMySkey; ///< the only credential, never shown or logged; empty until there is an account
    int tqMyGameNum = 0;  ///< the user number that requests carry
    std::string tqMyGameID;
    std::string tqRegidate; ///< a time text; not stored

    bool operator==(const Account&) const = default;
};

} // namespace tessaloom::game
