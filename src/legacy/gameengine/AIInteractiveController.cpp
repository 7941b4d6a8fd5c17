/*
 * Translates key events dispatched on this object into the calls of the base class for walking and
 * bombing. The constructor subscribes the two handlers, and dispose takes them off again. Moves
 * and bombs are heard under separate flags.
 */
#include "legacy/gameengine/AIInteractiveController.h"

#include "foundation/data/RobotAction.h"
#include "foundation/robot/AIEvent.h"
#include "foundation/robot/RobotModel.h"
#include "legacy/gameengine/AbstractRobot.h"

namespace fuselo::legacy {

AIInteractiveController::AIInteractiveController(AbstractRobot* robot)
    : InteractiveController(robot) {
    addEventListener(RobotAction::KEY_DOWN, {this, &AIInteractiveController::keyDown});
    addEventListener(RobotAction::KEY_UP, {this, &AIInteractiveController::keyUp});
}

void AIInteractiveController::turnHandle(Direction direction) {
    if (robot_ && robot_->model->state != RobotState::DEAD) {
        robot_->dispatchEvent(nameOf(direction));
    }
}

void AIInteractiveController::keyDown(AIEvent& event) {
    const Direction direction = directionNamed(event.code);
    if (hearsMoves_ && direction != Direction::NONE) {
        move(direction);
    }
    // The code of the bomb key is the name of the action itself, where a direction key carries the
    // name of its direction.
    if (hearsBomb_ && event.code == RobotAction::KEY_DOWN) {
        bomb_down();
    }
    // Remembered even while moves are not heard, so that the record of held keys keeps up.
    rememberPress(direction);
}

void AIInteractiveController::keyUp(AIEvent& event) {
    // Also the bomb key's release makes the robot take up the direction that it still holds.
    const Direction direction = directionNamed(event.code);
    if (hearsMoves_) {
        moveStop(direction);
    }
    if (hearsBomb_ && event.code == RobotAction::KEY_UP) {
        bomb_up();
    }
    rememberRelease(direction);
}

void AIInteractiveController::dispose() {
    removeAllEventListeners();
    InteractiveController::dispose();
}

}  // namespace fuselo::legacy
