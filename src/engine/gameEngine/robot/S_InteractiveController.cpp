/*
 * Turns presses and releases into the robot's move function and its events. While moves are on,
 * movArr is a stack of held directions whose last entry drives the robot. Apart from that,
 * notePress and noteRelease keep funcDelay current, the move a held robot resumes with. After
 * dispose the robot pointer is null; move and moveStop do not test it, so callers ask hearsMoves
 * first.
 */
#include "engine/gameEngine/robot/S_InteractiveController.h"

#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotController.h"
#include "foundation/data/RobotAction.h"

namespace fuselo {

void S_InteractiveController::start() {
    startMoveListener();
    startBombHandler();
}

void S_InteractiveController::stop() {
    stopMoveListener();
    stopBombHandler();
}

void S_InteractiveController::takeOverFrom(S_InteractiveController& former) {
    hearsMoves_ = former.hearsMoves_;
    hearsBombKey_ = former.hearsBombKey_;
    // This controller has not seen the earlier presses, so every direction is let go. Otherwise
    // the robot could walk on with no release to stop it.
    for (const Direction held : FOUR_DIRECTIONS) {
        noteRelease(held);
        if (hearsMoves_) {
            moveStop(held);
        }
    }
    former.dispose();
}

void S_InteractiveController::move(Direction direction) {
    robot_->model->movArr.push_back(direction);
    follow(direction);
}

void S_InteractiveController::moveStop(Direction direction) {
    std::vector<Direction>& held = robot_->model->movArr;
    // With LEFT and then UP held, releasing UP returns to LEFT, while releasing LEFT leaves UP in
    // charge.
    std::erase(held, direction);
    follow(held.empty() ? Direction::NONE : held.back());
}

void S_InteractiveController::follow(Direction direction) {
    if (direction != Direction::NONE) {
        robot_->dispatchEvent(nameOf(direction));
    }
    robot_->moveFunc = robot_->controller->moveFuncOf(direction);
}

void S_InteractiveController::notePress(Direction direction) {
    if (robot_ && direction != Direction::NONE) {
        robot_->controller->funcDelay = robot_->controller->moveFuncOf(direction);
    }
}

void S_InteractiveController::noteRelease(Direction direction) {
    if (!robot_) {
        return;
    }
    S_RobotController& controller = *robot_->controller;
    // A release cancels the pending move only if it is that key's own. For any other key, an empty
    // funcDelay becomes the standing move, with which the robot keeps its facing on release.
    const bool stands = direction == Direction::NONE
                            ? !controller.funcDelay
                            : controller.funcDelay == controller.moveFuncOf(direction);
    if (stands) {
        controller.funcDelay = controller.moveFuncOf(Direction::NONE);
    }
}

void S_InteractiveController::bomb_down() {
    if (robot_ && hearsBombKey_) {
        robot_->dispatchEvent(RobotAction::BOMB);
    }
}

void S_InteractiveController::bomb_up() {
    if (robot_ && hearsBombKey_) {
        robot_->dispatchEvent(RobotAction::BOMB_UP);
    }
}

void S_InteractiveController::dispose() {
    robot_ = nullptr;
}

}  // namespace fuselo
