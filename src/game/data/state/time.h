#pragma once

#include "game/data/time_text.h"

#include <string>

namespace tessaloom::game {

/// The server's clock at start-up and the time of the last play. The device's own clock is never trusted.
struct ServerClock {
    std::string tqCurrentTimeNum;    ///< a time text
    std::string tqGameLastTime;      ///< a time text
    std::string tqLocalGameLastTime; ///< the device's stored copy of the last-play time
    TimeParts current;               ///< of tqCurrentTimeNum, from the check step on
    TimeParts tempS;                 ///< of tqGameLastTime, from the check step on
};

/// The daily bonus.
struct Daily {
    std::string isTqGetMdData; ///< the day key of the last day change
    bool tqIsDairyBonus = true;
    int moveF = 0; ///< the frame of the bonus picture that shows the last roll; not stored
};

/// The refill of spent lives. The stock itself is in the wallet.
struct Lives {
    bool isLifeTimer = false;
    int lifeCurrentTime = 0; ///< seconds until the stock is full
};

} // namespace tessaloom::game
