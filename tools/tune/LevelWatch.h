#pragma once

#include <string>
#include <vector>

#include "support/MatchFixture.h"

namespace fuselo::tune {

/// What happened in one level, or the sum over many. The robot counts are of computer robots.
struct Figures {
    Figures& operator+=(const Figures& other);

    int levels = 0;
    int seconds = 0;
    int timeOuts = 0;

    /// Lost before the time ran out: the human was out, or a robot had reached the target.
    int lostInTime = 0;

    /// An arcade level whose time runs out does not count.
    int won = 0;

    int robots = 0;

    /// Those of whom it is known whether they left their corner in time, and those who did.
    int starters = 0;
    int leftCorner = 0;

    /// Those who at some time stood still for long although they could have moved.
    int stalled = 0;
    int killedByOwnBomb = 0;

    /// One sentence on each robot that stayed home, stalled or blew itself up.
    std::vector<std::string> remarks;
};

/// Plays the level to its end. With a prefix, a picture is saved under it every few seconds.
Figures watchLevel(MatchFixture& match, const std::string& picturePrefix);

}  // namespace fuselo::tune
