/*
 * Turns the events that an AI dispatches into the same moves and bomb actions that the base
 * controller offers. An event's code names either a direction or, when it equals the event's type,
 * the bomb key. Turning takes another path and goes directly to the robot.
 */
#include "engine/gameEngine/robot/S_AIInteractiveController.h"

#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "foundation/data/RobotAction.h"
#include "foundation/robot/AIEvent.h"

namespace fuselo {

S_AIInteractiveController::S_AIInteractiveController(S_AbstractRobot* robot)
    : S_InteractiveController(robot) {
    addEventListener(RobotAction::KEY_DOWN, {this, &S_AIInteractiveController::keyDown});
    addEventListener(RobotAction::KEY_UP, {this, &S_AIInteractiveController::keyUp});
}

void S_AIInteractiveController::keyDown(AIEvent& event) {
    const Direction direction = directionNamed(event.code);
    // The press is noted even while moves are not heard.
    notePress(direction);
    if (direction != Direction::NONE && hearsMoves()) {
        move(direction);
    }
    if (event.code == event.type) {
        bomb_down();
    }
}

void S_AIInteractiveController::keyUp(AIEvent& event) {
    const Direction direction = directionNamed(event.code);
    noteRelease(direction);
    if (hearsMoves()) {
        moveStop(direction);
    }
    if (event.code == event.type) {
        bomb_up();
    }
}

void S_AIInteractiveController::turnHandle(Direction direction) {
    if (robot_ && !robot_->isDead()) {
        // The robot's turn listener answers to the direction's name, so no key counts as pressed.
        robot_->dispatchEvent(nameOf(direction));
    }
}

void S_AIInteractiveController::dispose() {
    removeAllEventListeners();
    S_InteractiveController::dispose();
}

}  // namespace fuselo
