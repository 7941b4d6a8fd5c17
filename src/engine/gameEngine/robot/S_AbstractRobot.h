#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/data/Cell.h"
#include "foundation/robot/IBombAdder.h"
#include "foundation/robot/RobotModel.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/HandlerList.h"

namespace fuselo {

class CommandChain;
class IRobotControl;
class S_AbstractPlayer;
class S_AbstractWeapon;
class S_AIInteractiveController;
class S_GameController;
class S_InteractiveController;
class S_Map;
class S_RobotController;
class S_RobotView;

/// One fighter: its record, view, controller, input and command chains. Its step runs from the
/// engine list and its movement from the later move list, so the cell that it is registered on is
/// the one where the last frame left it. Its parts stay readable after `dispose`; only `player`
/// turns null.
///
/// An AI can drive any robot, through `virtualKeyboard`.
class S_AbstractRobot : public EventDispatcher, public IBombAdder, public TwoStep {
public:
    /// The four ids count from 0.
    S_AbstractRobot(S_GameController* game, int robotID, S_AbstractPlayer* player, int clothID,
                    int hatID, int expID);
    void init() override;

    int robotID() const { return model->robotID - 1; }
    S_Map* map() const;
    int currentX() const { return model->currentX; }
    int currentY() const { return model->currentY; }
    std::vector<std::string_view> areas() const;

    /// The cell that a robot walking that way has arrived in: it may be less than 5 pixels short.
    int getXGrid(Direction direction) const;
    int getYGrid(Direction direction) const;

    bool isDead() const { return model->state == RobotState::DEAD; }
    bool isDisposed() const { return disposed_; }

    /// Whether a stun holds the robot. Until the stun ends nothing gives the robot its input back,
    /// whatever its state reads meanwhile.
    bool isStunned() const;

    /// Changes the state of a living robot. Only `relive` leaves DEAD.
    void setState(RobotState state);

    int bombPow() const { return model->bombPow; }
    int allowBomb() const { return model->allowBomb; }

    /// The top speed, in pixels a frame.
    double speed() const { return model->velocity / (1 - model->resistance); }

    /// Each also shows the new figure in the player's panel.
    void addBombPow(int cells);
    void addAllowBomb(int bombs);
    void addSpeed(double velocity);
    virtual void addLife() {}

    /// The picked weapon in use, or null.
    S_AbstractWeapon* weaponObj() const;

    /// The mode's default weapon, or null. It is kept while a picked weapon stands in for it.
    S_AbstractWeapon* baseWeapon() const { return baseWeapon_; }
    void setBaseWeapon(S_AbstractWeapon* weapon);
    void clearBaseWeapon();
    void clearWeapon();

    /// Credit the player with a broken box and with a kill.
    void bombBoxScore();
    void bombRobotScore();

    /// The robot's own blast has reached it.
    void killSelf();

    void kill();
    void relive();
    void robotStart();
    void robotStop();
    void dispose();

    void robotEngine();
    void updateRobotPosition();
    void initEngine();
    void clearEngineArr();

    /// The AI's way in. Asking for it takes a human's robot from the keyboard.
    S_AIInteractiveController* virtualKeyboard();

    /// Functions that run at the start of the robot's step.
    void addAIMoveFunc(const Handler& function) { aiMoveArr_.add(function); }
    void deleAIMoveFunc(const Handler& function) { aiMoveArr_.remove(function); }

    /// Functions of the scheduler's AI list.
    void addAIFunc(const Handler& function);
    void deleAIFunc(const Handler& function);

    /// End the AI's walking order, if there is an AI.
    void cancelWalk();
    void stopWalk();

    S_GameController* const game;
    S_AbstractPlayer* player;
    std::string name;
    RobotModel* const model;
    S_RobotView* view = nullptr;
    S_RobotController* controller = nullptr;
    S_InteractiveController* interactiveController = nullptr;

    /// The timed commands that act on the robot. While it is dead the chain takes none.
    CommandChain* inEnginerArr = nullptr;

    /// What the move list calls for this robot.
    Handler moveFunc;

    /// The AI that drives the robot, or null.
    IRobotControl* control = nullptr;

protected:
    virtual void initInteractiveController() = 0;

private:
    void runMoveFunc() { moveFunc(); }
    void registRobot();
    void unRegistRobot();
    void initEvent();
    void updateUi();
    void dropWeapons();

    CommandChain* mainEngineArr_ = nullptr;
    S_AbstractWeapon* baseWeapon_ = nullptr;
    HandlerList aiMoveArr_;
    bool disposed_ = false;
};

}  // namespace fuselo
