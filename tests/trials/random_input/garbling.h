#pragma once

#include "game/data/random.h"

#include <string>

namespace tessaloom::test {

/// A reply spoiled in one way: mostly one field is missing or holds something odd, and sometimes the whole is no JSON.
std::string garbled(const std::string& body, game::Random& random);

} // namespace tessaloom::test
