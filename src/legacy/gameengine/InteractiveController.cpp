/*
 * Turns direction and bomb keys into events on the robot and into the mover held in `moveFunc`.
 * Presses and releases edit the model's list of held directions, and the latest one still held
 * picks the mover. The remember methods write `funcDelay` instead, the move to take up after a
 * freeze. The listening flags are not tested here, so a subclass tests them before it calls.
 */
#include "legacy/gameengine/InteractiveController.h"

#include "foundation/data/RobotAction.h"
#include "foundation/robot/RobotModel.h"
#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/gameengine/RobotController.h"

namespace fuselo::legacy {

void InteractiveController::move(Direction direction) {
    if (robot_) {
        robot_->model->movArr.push_back(direction);
        walk(direction);
    }
}

void InteractiveController::moveStop(Direction direction) {
    if (!robot_) {
        return;
    }
    auto& held = robot_->model->movArr;
    // Releasing UP while LEFT is still held goes back to LEFT; releasing LEFT first keeps UP.
    std::erase(held, direction);
    if (held.empty()) {
        robot_->moveFunc = robot_->controller->moverOf(Direction::NONE);
    } else {
        walk(held.back());
    }
}

void InteractiveController::walk(Direction direction) {
    robot_->dispatchEvent(nameOf(direction));
    robot_->moveFunc = robot_->controller->moverOf(direction);
}

void InteractiveController::bomb_down() {
    if (robot_) {
        robot_->dispatchEvent(RobotAction::BOMB);
    }
}

void InteractiveController::bomb_up() {
    if (robot_) {
        robot_->dispatchEvent(RobotAction::BOMB_UP);
    }
}

void InteractiveController::start() {
    startMoveListener();
    startBombHandler();
}

void InteractiveController::stop() {
    stopMoveListener();
    stopBombHandler();
}

void InteractiveController::rememberPress(Direction direction) {
    if (robot_ && direction != Direction::NONE) {
        robot_->controller->funcDelay = robot_->controller->moverOf(direction);
    }
}

void InteractiveController::rememberRelease(Direction direction) {
    if (!robot_) {
        return;
    }
    RobotController& controller = *robot_->controller;
    const Handler released =
        direction == Direction::NONE ? Handler() : controller.moverOf(direction);
    // Only the remembered direction is cancelled by its release. If another key was pressed since,
    // that newer wish stays.
    if (controller.funcDelay == released) {
        controller.funcDelay = controller.moverOf(Direction::NONE);
    }
}

}  // namespace fuselo::legacy
