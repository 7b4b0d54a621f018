/*
 * Reads a recipe, mixes it and writes the result; exit code 2 means wrong usage, and 1 a failure
 * whose reason goes to standard error.
 */
#include "mixer.h"
#include "recipe.h"
#include "wav.h"

#include <exception>
#include <iostream>

/// Turns one sound recipe into a WAV file.
int main(int argc, char** argv)
{
    using namespace tessaloom::synth;
    if (argc != 3) {
        std::cerr << "usage: tessaloom-synth RECIPE OUT.wav\n";
        return 2;
    }
    try {
        writeWav(argv[2], mix(readRecipe(argv[1])));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "tessaloom-synth: " << error.what() << '\n';
        return 1;
    }
}
