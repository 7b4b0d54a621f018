#pragma once

#include "game/data/language.h"

#include <string>

namespace tessaloom::game {

/// What the player picks in the options.
struct Settings {
    std::string tqLanguageString; ///< the device's code, whatever it is, until the player picks a language
    bool tqIsSound = true;

    bool operator==(const Settings&) const = default;
};

} // namespace tessaloom::game
