/*
 * Puts a robot on a ride and gives it back its freedom after a ride's special move. Taking the
 * ride records the rider, sets its vehicle and speed, and routes its collisions to runInto. The
 * hop and the smash freeze the rider themselves and both end in releaseRider.
 */
#include "engine/items/rides/Rides.h"

#include "engine/gameEngine/Effects.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotController.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "foundation/utils/XmlManager.h"
#include "platform/skeleton/Armature.h"

namespace fuselo {

void S_AbstractRide::changeStage(S_AbstractRobot* robot) {
    if (!kind_.sound.empty()) {
        playSound(kind_.sound);
    }
    S_AbstractItem::changeStage(robot);
    rider_ = robot;
    robot->controller->resetStage();

    RobotModel& model = *robot->model;
    model.vehicle = kind_.vehicle;
    // Without a facing on record the whole picture is built anew, now with the ride.
    if (!robot->isDead()) {
        // The exchange clears the recorded facing before the call runs, yet still passes the old
        // one.
        robot->view->updateRobotDisplay(std::exchange(model.robotDirect, Direction::NONE));
    }
    robot->controller->hitMove.setHitHandleArr({this, &S_AbstractRide::runInto});
    // A move speed of 5 and a factor of 1.5 give 7.5.
    model.velocity = model.moveSpeed() * XmlManager::xml().child("rides").number(kind_.speedFactor);
}

void S_AbstractRide::releaseRider() {
    rider_->controller->rideAction = nullptr;
    if (const auto& ride = rider_->view->currentRideArmature()) {
        ride->play("normal");
        rider_->view->currentArmature()->play(kind_.vehicle);
    }
    // An aura that is still showing outlasts the move, so its protection is kept.
    rider_->setState(rider_->view->invincibility() ? RobotState::INVINCIBLE : RobotState::NORMAL);
    rider_->controller->release();
}

}  // namespace fuselo
