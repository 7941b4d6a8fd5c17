#pragma once

#include "engine/gameEngine/S_HitMove.h"

namespace fuselo {

class RobotModel;
class S_AbstractRobot;
class S_RobotView;

/// What a robot does with its body: it walks, lays bombs, and is frozen and released. Stops and
/// starts are not counted, and a start is refused while a stun holds the robot, whatever its state
/// reads, and while it is dead, trapped, losing its ride or falling through ice, so whatever ends
/// such a hold must start it again.
class S_RobotController : public Object {
public:
    S_RobotController(S_AbstractRobot* robot, S_RobotView* view, RobotModel* model);

    /// The move functions; the scheduler calls the robot's current one once a frame.
    void moveLeft() { walk(Direction::LEFT); }
    void moveRight() { walk(Direction::RIGHT); }
    void moveUp() { walk(Direction::UP); }
    void moveDown() { walk(Direction::DOWN); }
    void moveStop();
    void nullFunc() {}

    /// The move function of a direction; `moveStop` for NONE.
    Handler moveFuncOf(Direction direction);

    /// One frame's way in a direction, or that share of it.
    void walk(Direction direction, double share = 1);

    void addBomb();

    /// Gives the bomb key back to plain bombs; `initWeapon` then to the mode's default weapon.
    void initBombHandle();
    void initWeapon();

    void robot_turnHandler(Event& event);
    void robot_addBoomHandler();
    void robot_addBombHandler_UP() { bombHandler_up(); }

    void robotMoveStop();
    void robotMoveStart();
    void robotBombStop();
    void robotBombStart();

    /// Movement and bomb key together.
    void freeze();
    void release();

    /// Puts the robot on foot, standing, without shoes. `initStage` also gives it new chains.
    void resetStage();
    void initStage();

    /// Brings a hop or smash that is under way to its end at once.
    void finishRideAction();

    void dispose();

    S_HitMove hitMove;
    Handler bombHandler;
    Handler bombHandler_up;

    /// The move function that the robot takes up when it is released.
    Handler funcDelay;

    /// Set by a ride for `finishRideAction`.
    Handler rideAction;

private:
    bool mayRestart() const;
    void faceThePendingMove();

    S_AbstractRobot* robot_;
    S_RobotView* view_;
    RobotModel* model_;
};

}  // namespace fuselo
