#pragma once

#include "recipe.h"
#include "samples.h"

namespace tessaloom::synth {

/// Makes the finished sound of a recipe, at exactly its length and peak level.
Samples mix(const Recipe& recipe);

} // namespace tessaloom::synth
