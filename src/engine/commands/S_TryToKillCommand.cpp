/*
 * Decides what a lethal hit costs its victim. `strikeRobot` filters the victim, credits the
 * attacker and then runs the command, which takes one of three branches: ride, shield or life. A
 * lost ride is settled in two parts: the robot is frozen while the wreck clip plays, and
 * `rideDestroyed` restores it when the clip ends.
 */
#include "engine/commands/S_TryToKillCommand.h"

#include "engine/commands/S_ImmortalCommand.h"
#include "engine/commands/S_RobotDeadCommand.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotController.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/match/S_GameController.h"
#include "foundation/robot/PickUp.h"

namespace fuselo {

namespace {

bool canBeHit(const S_AbstractRobot& robot) {
    return !robot.isDisposed() && isDeadAble(robot.model->state) &&
           !robot.model->invicibilityProp();
}

}  // namespace

void S_TryToKillCommand::execute() {
    // Checked here as well as in `strikeRobot`, because the command can also be run on its own.
    if (!canBeHit(*robot_)) {
        return;
    }
    if (robot_->model->isRiding()) {
        destroyRide();
    } else if (IShield* shield = robot_->model->shieldObj) {
        shield->addUseNum();
        robot_->game->make<S_ImmortalCommand>(robot_);
    } else {
        robot_->moveFunc = {robot_->controller, &S_RobotController::nullFunc};
        robot_->game->make<S_RobotDeadCommand>(robot_)->execute();
    }
}

void S_TryToKillCommand::destroyRide() {
    robot_->controller->finishRideAction();
    robot_->setState(RobotState::VEHICLE_DESTROY);
    robot_->controller->freeze();
    robot_->model->velocity = robot_->model->robotVelocity;
    wreck_.start(robot_->view->currentRideArmature(), "dead",
                 {this, &S_TryToKillCommand::rideDestroyed});
}

void S_TryToKillCommand::rideDestroyed() {
    // The robot can die or be disposed while the wreck plays, and must not get its input back
    // then.
    if (robot_->isDead() || robot_->isDisposed()) {
        return;
    }
    robot_->controller->resetStage();
    robot_->view->updateRobotDisplay(robot_->model->robotDirect);
    robot_->game->make<S_ImmortalCommand>(robot_);
    robot_->controller->release();
}

void strikeRobot(S_AbstractRobot* victim, S_AbstractRobot* attacker, KillCredit credit) {
    if (!victim || !canBeHit(*victim)) {
        return;
    }
    // Read before the hit, which can change both. A shielded victim earns the attacker nothing
    // under `ForDeathOnly`, but a score under `ThroughArmour`.
    const bool armoured = victim->model->isRiding() || victim->model->shieldObj;
    if (attacker && (!armoured || credit == KillCredit::ThroughArmour)) {
        attacker->bombRobotScore();
    }
    victim->game->make<S_TryToKillCommand>(victim)->execute();
}

}  // namespace fuselo
