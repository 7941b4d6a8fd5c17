#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/data/Cell.h"
#include "platform/geometry/Geometry.h"

namespace fuselo {

class S_GameController;

namespace legacy {
class Game;
}

namespace drive {

struct RobotReport {
    int slot = 0;
    bool human = false;
    Cell cell;

    /// In arena pixels.
    Point position;
    std::string state;
    int lives = 0;
    int score = 0;

    /// Each is empty when there is none.
    std::string weapon;
    std::string ride;
};

struct MatchReport {
    std::string mode;
    std::string arena;
    int level = 1;
    int secondsLeft = 0;
    bool paused = false;
    bool decided = false;
    int boxes = 0;
    std::vector<Cell> bombs;
    std::vector<RobotReport> robots;
};

/// What the `state` command tells.
struct StateReport {
    std::string json() const;

    std::vector<std::string> screens;
    int stars = 0;
    std::vector<std::string> sounds;
    std::optional<MatchReport> match;
};

MatchReport reportOf(const S_GameController& game);

/// The match must have a level.
MatchReport reportOf(const legacy::Game& game);

}  // namespace drive
}  // namespace fuselo
