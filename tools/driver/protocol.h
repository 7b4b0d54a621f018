#pragma once

#include <string>
#include <string_view>

namespace tessaloom::driver {

class Driver;

/// Carries out one command and gives its answer, one line of JSON without the line break.
/// A command that cannot be understood or done is answered with `"ok":false` and the reason.
std::string answer(Driver& driver, std::string_view line);

} // namespace tessaloom::driver
