#pragma once

#include "foundation/data/Direction.h"
#include "platform/core/EventDispatcher.h"

namespace fuselo {

class S_AbstractRobot;

/// Turns five keys into what a robot does. Of the held directions the last one pressed moves it.
/// Moves and the bomb key are switched on and off apart; while moves are off, the direction keys
/// still decide how the robot goes on afterwards. A pause switches nothing off.
class S_InteractiveController : public EventDispatcher {
public:
    explicit S_InteractiveController(S_AbstractRobot* robot) : robot_(robot) {}

    void startMoveListener() { hearsMoves_ = true; }
    virtual void stopMoveListener() { hearsMoves_ = false; }
    void startBombHandler() { hearsBombKey_ = true; }
    void stopBombHandler() { hearsBombKey_ = false; }
    void start();
    void stop();
    bool hearsAllKeys() const { return hearsMoves() && hearsBombKey_; }

    /// Disposes the robot's former controller, and goes on with what that had switched on.
    void takeOverFrom(S_InteractiveController& former);

    virtual void dispose();

protected:
    bool hearsMoves() const { return robot_ && hearsMoves_; }

    /// Puts the direction on top of the held ones, and takes it out of them.
    void move(Direction direction);
    void moveStop(Direction direction);

    /// Keep the pending move up to date. NONE stands for any other key.
    void notePress(Direction direction);
    void noteRelease(Direction direction);

    void bomb_down();
    void bomb_up();

    S_AbstractRobot* robot_;

private:
    void follow(Direction direction);

    bool hearsMoves_ = false;
    bool hearsBombKey_ = false;
};

}  // namespace fuselo
