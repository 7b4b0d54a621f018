#include "game/data/random.h"

namespace tessaloom::game {

int Random::below(int count)
{
    if (count <= 0) return 0;

    // SplitMix64: a counter, scrambled so well that neighbouring seeds give unrelated draws.
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    bits ^= bits >> 31;

    // With 64 bits to 31, the remainder's bias is too small to be seen.
    return static_cast<int>(bits % static_cast<std::uint64_t>(count));
}

} // namespace tessaloom::game
