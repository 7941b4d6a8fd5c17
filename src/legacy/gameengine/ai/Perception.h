#pragma once

#include <limits>
#include <vector>

#include "foundation/data/Cell.h"

namespace fuselo {
struct AIControlSettings;
}

namespace fuselo::legacy {

class AbstractRobot;

/// A cell and the frames until it burns: 0 where it is deadly now.
struct Danger {
    Cell cell;
    int frames = 0;

    bool operator==(const Danger&) const = default;
};

/// How far ahead a robot fears a blast.
struct DangerFrames {
    static constexpr int WALKING = 30;
    static constexpr int STANDING = 40;
    static constexpr int EVER = std::numeric_limits<int>::max();
};

/// What a robot saw at one look around, the nearer things first. A cell is filed as one thing only,
/// so a robot that stands on a pick-up or a flag is not seen, and neither is whatever lies farther
/// out in a blast line.
struct Perception {
    /// Also weights the map's nodes under every blast line, for all robots.
    static Perception scan(const AbstractRobot& robot, const AIControlSettings& settings);

    bool isDangerous(Cell cell, int withinFrames) const;

    /// Open cells that no blast threatens.
    std::vector<Cell> freeArr;
    std::vector<Cell> boxArr;
    std::vector<Danger> bombArr;
    std::vector<Cell> propCoinArr;

    /// The pick-ups that the profile allows; `propArr` has those that are no weapon or ride.
    std::vector<Cell> propArr;
    std::vector<Cell> weaponArr;
    std::vector<Cell> vehicleArr;

    std::vector<Cell> flagArr;
    std::vector<Cell> otherRobotArr;

    /// A cell may stand here more than once.
    std::vector<Danger> dangerArr;
};

}  // namespace fuselo::legacy
