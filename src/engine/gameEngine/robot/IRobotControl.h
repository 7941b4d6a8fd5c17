#pragma once

namespace fuselo {

/// The AI of one robot, as the robot, its player and the arena's tiles know it.
class IRobotControl {
public:
    virtual ~IRobotControl() = default;

    /// The AI thinks only while its robot may move.
    virtual void start() = 0;
    virtual void stop() = 0;

    /// Both end the present walking order; `cancelWalk` also tells the state that gave it.
    virtual void cancelWalk() = 0;
    virtual void stopWalk() = 0;

    virtual void dispose() = 0;
};

}  // namespace fuselo
