#pragma once

#include "trials/random_input/accounts.h"
#include "trials/random_input/fidget.h"

#include <map>

namespace tessaloom::test {

/// How often each thing happened, or was on the screen after an input.
using Tally = std::map<std::string, int>;

/// One player's random use of the game, over many runs of it. The seed decides everything.
class Ordeal {
public:
    Ordeal(Start start, std::uint32_t seed, Tally& tally);

    /// Goes on for so many random inputs, or until an expectation has failed.
    void endure(int inputs);

private:
    /// How the replies of one run of the game arrive.
    enum class Road { Prompt, Slow, Reordering, Hostile };

    void playRun(int inputs);
    void restart();
    void meddle();
    bool pass(int frames);
    bool playSensibly(int steps);
    bool headForBattle();
    void checkSoundness();
    void checkProgress();
    void noteScreen();
    bool isWaiting();
    bool chance(int oneIn) { return _random.below(oneIn) == 0; }

    game::Random _random;
    Tally& _tally;
    std::shared_ptr<Player> _player;
    Fidget _fidget;
    Road _road = Road::Prompt;
    int _inputs = 0;
    int _inputsPerBattle = 1;                            ///< how long the player tends to stay in the lobby in this run
    std::map<std::string, std::pair<int, int>> _reached; ///< the account's area and stage on each map
};

} // namespace tessaloom::test
