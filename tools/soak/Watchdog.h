#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/data/RobotState.h"
#include "platform/core/Object.h"
#include "platform/geometry/Geometry.h"
#include "soak/Tally.h"

namespace fuselo {

class S_AbstractRobot;
class S_GameController;

namespace soak {

/// Looks at the running game in every frame, and throws an `Error` out of that frame when a robot,
/// a level or a screen is stuck. It takes somebody to be trying to get on all the time. It changes
/// nothing, so that a script runs the same without it.
class Watchdog : public Object {
public:
    /// Counts what it sees into the tally.
    explicit Watchdog(Tally& tally);

private:
    /// For how many frames of a running level each has been true of a robot.
    struct Spells {
        int held = 0;
        int immune = 0;
        int dead = 0;
        int still = 0;
        Point position;
        RobotState state = RobotState::NORMAL;
        /// The frames that are left in which the latest stun must keep the robot where it is.
        int stunned = 0;
    };

    void look();
    void lookAtLevel(const S_GameController& game);
    static void lookAtRobot(const S_AbstractRobot& robot, Spells& spells);
    void lookAtScreens();
    void countChanges();

    Tally& tally_;
    bool wasInLevel_ = false;
    int framesSinceLevelBegan_ = 0;
    int playedFrames_ = 0;
    std::array<Spells, 4> spells_;

    std::vector<std::string> screens_;
    int sameScreensFrames_ = 0;

    std::map<std::string, std::string> settings_;
};

}  // namespace soak
}  // namespace fuselo
