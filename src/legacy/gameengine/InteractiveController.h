#pragma once

#include "foundation/data/Direction.h"
#include "platform/core/EventDispatcher.h"

namespace fuselo::legacy {

class AbstractRobot;

/// Turns keys into what a robot does. It keeps the stack of held directions, of which the last one
/// is walked. The base listens to nothing, and so serves a sheep.
class InteractiveController : public EventDispatcher {
public:
    explicit InteractiveController(AbstractRobot* robot) : robot_(robot) {}

    /// A direction goes down, or comes up again.
    void move(Direction direction);
    void moveStop(Direction direction);
    void bomb_down();
    void bomb_up();

    void start();
    void stop();
    void startMoveListener() { hearsMoves_ = true; }
    virtual void stopMoveListener() { hearsMoves_ = false; }
    void startBombHandler() { hearsBomb_ = true; }
    void stopBombHandler() { hearsBomb_ = false; }

    virtual void dispose() { robot_ = nullptr; }

protected:
    /// Tell the robot's controller of every direction key, heard or not, for the end of a freeze.
    void rememberPress(Direction direction);
    void rememberRelease(Direction direction);

    /// Null after `dispose`.
    AbstractRobot* robot_;
    bool hearsMoves_ = true;
    bool hearsBomb_ = true;

private:
    void walk(Direction direction);
};

}  // namespace fuselo::legacy
