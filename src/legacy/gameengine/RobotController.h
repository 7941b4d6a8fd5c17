#pragma once

#include "legacy/gameengine/HitMove.h"

namespace fuselo {
class RobotModel;
}

namespace fuselo::legacy {

class AbstractRobot;
class RobotView;

/// Carries out a robot's moves and its bomb key. Weapons, rides and tiles freeze its walking for a
/// while; it remembers which move the keys ask for meanwhile and takes that up afterwards.
class RobotController : public Object {
public:
    RobotController(AbstractRobot* robot, RobotView* view, RobotModel* model);

    /// The movers for `AbstractRobot::moveFunc`, each good for one frame.
    void moveLeft() { walk(Direction::LEFT); }
    void moveRight() { walk(Direction::RIGHT); }
    void moveUp() { walk(Direction::UP); }
    void moveDown() { walk(Direction::DOWN); }
    void moveStop();
    void nullFuc() {}

    /// The mover of a direction as a handler; `moveStop` for NONE.
    Handler moverOf(Direction direction);

    /// Pushes from outside. The speed is signed.
    void leftAfoul(double speed, ObjectClass igornitem = nullptr);
    void rightAfoul(double speed, ObjectClass igornitem = nullptr);
    void upAfoul(double speed, ObjectClass igornitem = nullptr);
    void downAfoul(double speed, ObjectClass igornitem = nullptr);

    void addBomb();
    void deleteBomb(Object* bomb);

    /// Drops the weapon and goes back to the mode's default weapon, or to bombs.
    void initWeapon();
    void initBombHandle();
    void normalStopHandle();

    /// Puts the robot back on foot. The other two also give it new chains, and the last leaves it
    /// free to walk into rectangular rebounds.
    void resetStage();
    void initStage();
    void initReliveStage();

    /// Freezes walking and a computer player's thinking, and lets them go on.
    void robotMoveStop(bool removeWeapon = false);
    void robotMoveStart();
    void robotBombStop();
    void robotBombStart();

    void robotPause();
    void robotResume();
    void robotFrozen();

    /// Hops over the bombs and rebounds straight ahead, if there is somewhere to land.
    void jump();

    void robot_turnHandler(Event& event);
    void robot_addBoomHandler() { bombHandler(); }
    void robot_addBoomHandler_UP() { bombHandler_up(); }

    /// Every call is ignored afterwards.
    void dispose();

    HitMove hitMove;

    /// Runs in every frame in which the robot stands.
    Handler stopMcSurrogate;

    /// Run when the bomb key goes down and up.
    Handler bombHandler;
    Handler bombHandler_up;

    /// The mover that the keys last asked for.
    Handler funcDelay;

private:
    void walk(Direction direction);
    void holdStill();

    AbstractRobot* const robot_;
    RobotView* const view_;
    RobotModel* const model_;
    bool frozen_ = false;
    bool disposed_ = false;
};

}  // namespace fuselo::legacy
