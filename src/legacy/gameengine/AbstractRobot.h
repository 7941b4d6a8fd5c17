#pragma once

#include <string>
#include <vector>

#include "foundation/data/Cell.h"
#include "foundation/data/Direction.h"
#include "foundation/robot/IBombAdder.h"
#include "platform/core/EventDispatcher.h"

namespace fuselo {
class CommandChain;
class RobotModel;
}  // namespace fuselo

namespace fuselo::legacy {

class AbstractItem;
class AbstractObject;
class AbstractPlayer;
class AbstractWeapon;
class Game;
class InteractiveController;
class Map;
class RobotController;
class RobotView;

/// A figure on the arena: its record, its picture, its controller, its input and four command
/// chains. Its input sends it the four directions and the bomb key as events. Its player keeps it
/// through deaths and revivals, and puts its view on the start cell only after it is made.
///
/// A sheep is a robot too, but has no player and neither an inner nor a main chain.
class AbstractRobot : public EventDispatcher, public IBombAdder, public TwoStep {
public:
    AbstractRobot(Game* game, int robotID, AbstractPlayer* player, int clothId, int hatId);
    void init() override;

    /// The step of one frame.
    virtual void robotEngine();

    /// Follows a change of cell, state or ride: moves the robot between the cells' lists and runs
    /// the position-change chain.
    void updateRobotPosition();

    /// Makes new chains. The old ones are dropped without being disposed.
    virtual void initEngine();
    void initPositionChangeEngine();

    /// Disposes and forgets every chain but the main one.
    virtual void clearEngineArr();

    /// Hops `distance` cells, a signed number, towards the target.
    void jump(Cell target, int distance, int bezierx, int beziery);
    void endJump();

    void kill();
    virtual void fall();
    void relive();
    void robotFrozen();

    /// These two switch the input off and on.
    void robotStop();
    void robotStart();

    virtual void minLife() {}
    virtual void addLife() {}

    /// Takes a bomb or a shot off the record's list.
    void deleteBomb(Object* bomb);

    /// The same for a laid bomb, whose place in the allowance is freed if this life laid it.
    void releaseBomb(Object* bomb);

    /// The robot broke a box, killed a robot, or was caught by its own blast.
    void bombPickScore();
    void bombRobotScore();
    void killSelf();

    /// The parts stay readable, but the robot answers to nothing afterwards.
    virtual void dispose();
    bool isDisposed() const { return disposed_; }

    int robotID() const { return robotID_; }
    int clothId() const { return clothId_; }
    void setClothId(int id);
    Map* map() const;

    /// The cell that the robot is registered on. Its view may have left it in this frame.
    Cell currentCell() const;

    /// The quarters of the map that hold the view's cell.
    std::vector<std::string_view> areas() const;

    int bombNum() const;
    void setBombNum(int count);

    /// These three setters ADD to the value and show the sum on the panel. `speed` answers the top
    /// speed in pixels a frame, while `setSpeed` adds to the record's `robotVelocity`.
    int bombPow() const;
    void setBombPow(int more);
    int allowBomb() const;
    void setAllowBomb(int more);
    double speed() const;
    void setSpeed(double more);

    /// The mode's default weapon and ride. Setting one hands it to the robot.
    AbstractWeapon* baseWeapon() const { return baseWeapon_; }
    void setBaseWeapon(AbstractWeapon* weapon);
    void setBaseCarProp(AbstractItem* ride);

    Game* const game;
    AbstractPlayer* const player;
    std::string name;
    RobotModel* model = nullptr;
    RobotView* view = nullptr;
    RobotController* controller = nullptr;
    InteractiveController* interactiveController = nullptr;

    /// What moves the robot in each frame.
    Handler moveFunc;

    /// Run in this order in each step, before the main chain. Any of the three may be null.
    CommandChain* positionChangeEngine = nullptr;
    CommandChain* inEngineArr = nullptr;
    CommandChain* engineArr = nullptr;

    /// The portal that the robot was last sent to.
    AbstractObject* curOrgan = nullptr;
    Direction fallDirection = Direction::NONE;
    bool isJump = false;

protected:
    virtual void initInteractiveController() = 0;

    /// The robot's entry in the move list.
    void runMoveFunc() { moveFunc(); }
    void leaveCell();

    bool disposed_ = false;

private:
    void initEvent();
    void deleteEvent();
    void updateUi();
    void registRobot();
    void unRegistRobot();
    void die(Direction fallenTo, std::string_view sound);
    void makeInvincible();

    CommandChain* mainEngineArr_ = nullptr;
    AbstractWeapon* baseWeapon_ = nullptr;
    Callback<Cell> hitHandle_;
    int robotID_;
    int clothId_;
    int hatId_;
};

/// A class of robots as a value, for `Game::allAttactRobot`.
template <class T>
bool isRobotOf(const AbstractRobot* robot) {
    return dynamic_cast<const T*>(robot) != nullptr;
}

}  // namespace fuselo::legacy
