/*
 * Translates key events from the stage into the directions and bomb calls of the base class. Each
 * event updates the pending move first, even while moves are off, and drives the robot only while
 * they are on. The constructor registers the listeners and dispose takes them away again.
 */
#include "engine/gameEngine/robot/S_PersonInteractiveController.h"

#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"

namespace fuselo {

S_PersonInteractiveController::S_PersonInteractiveController(Stage& stage, S_AbstractRobot* robot)
    : S_InteractiveController(robot), stage_(stage) {
    stage_.addEventListener(KeyboardEvent::KEY_DOWN,
                            {this, &S_PersonInteractiveController::keyDown});
    stage_.addEventListener(KeyboardEvent::KEY_UP, {this, &S_PersonInteractiveController::keyUp});
    start();
}

Direction S_PersonInteractiveController::directionOfKey(int keyCode) const {
    const std::pair<int, Direction> keys[] = {{upKey, Direction::UP},
                                              {downKey, Direction::DOWN},
                                              {leftKey, Direction::LEFT},
                                              {rightKey, Direction::RIGHT}};
    // If two directions share a code, the earlier entry wins.
    for (const auto& [key, direction] : keys) {
        if (key == keyCode) {
            return direction;
        }
    }
    return Direction::NONE;
}

void S_PersonInteractiveController::keyDown(KeyboardEvent& event) {
    const Direction direction = directionOfKey(event.keyCode);
    notePress(direction);
    // The insertion fails for a key already held, so a repeated key-down adds nothing to movArr.
    // It is tested last, so that a press made while moves are off is not remembered as held.
    if (direction != Direction::NONE && hearsMoves() && held_.insert(direction).second) {
        move(direction);
    }
    if (event.keyCode == bombKey) {
        bomb_down();
    }
}

void S_PersonInteractiveController::keyUp(KeyboardEvent& event) {
    const Direction direction = directionOfKey(event.keyCode);
    noteRelease(direction);
    if (direction != Direction::NONE && hearsMoves()) {
        held_.erase(direction);
        moveStop(direction);
    }
    if (event.keyCode == bombKey) {
        bomb_up();
    }
}

void S_PersonInteractiveController::stopMoveListener() {
    S_InteractiveController::stopMoveListener();
    // Releases do not reach held_ while moves are off. A direction left in it would make keyDown
    // ignore the next press of that key.
    held_.clear();
}

void S_PersonInteractiveController::dispose() {
    stage_.removeEventListenersOf(this);
    S_InteractiveController::dispose();
}

}  // namespace fuselo
