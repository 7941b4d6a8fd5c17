/*
 * Listens to the stage's key events and passes them to the base class. Each event first updates
 * the move remembered for the end of a freeze, whether or not moves are heard, and only then may
 * drive the robot. The set of held directions filters out repeats and is emptied when listening
 * stops.
 */
#include "legacy/gameengine/PersonInteractiveController.h"

#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"

namespace fuselo::legacy {
namespace {

/// Ahead of the screens, so that the key which ends a pause finds the robot still deaf.
constexpr int KEY_PRIORITY = 1;

}  // namespace

PersonInteractiveController::PersonInteractiveController(Stage* stage, AbstractRobot* robot)
    : InteractiveController(robot), stage_(stage) {
    stage_->addEventListener(KeyboardEvent::KEY_DOWN, {this, &PersonInteractiveController::keyDown},
                             KEY_PRIORITY);
    stage_->addEventListener(KeyboardEvent::KEY_UP, {this, &PersonInteractiveController::keyUp},
                             KEY_PRIORITY);
}

Direction PersonInteractiveController::directionOf(int keyCode) const {
    const std::pair<int, Direction> bindings[] = {{leftKey, Direction::LEFT},
                                                  {upKey, Direction::UP},
                                                  {rightKey, Direction::RIGHT},
                                                  {downKey, Direction::DOWN}};
    // The first match wins, so if two directions share a key code, the order left, up, right, down
    // decides.
    for (const auto& [key, direction] : bindings) {
        if (key == keyCode) {
            return direction;
        }
    }
    return Direction::NONE;
}

void PersonInteractiveController::keyDown(KeyboardEvent& event) {
    const Direction direction = directionOf(event.keyCode);
    rememberPress(direction);
    // The insert stands last so that an unheard press is not recorded. A key still down when
    // listening starts again then counts at its next repeat.
    if (hearsMoves_ && direction != Direction::NONE && held_.insert(direction).second) {
        move(direction);
    }
    if (hearsBomb_ && event.keyCode == bombKey) {
        bomb_down();
    }
}

void PersonInteractiveController::keyUp(KeyboardEvent& event) {
    const Direction direction = directionOf(event.keyCode);
    rememberRelease(direction);
    if (hearsMoves_ && direction != Direction::NONE) {
        held_.erase(direction);
        moveStop(direction);
    }
    if (hearsBomb_ && event.keyCode == bombKey) {
        bomb_up();
    }
}

void PersonInteractiveController::stopMoveListener() {
    InteractiveController::stopMoveListener();
    // Releases go unheard from now on, so a direction left in the set would make its next real
    // press look like a repeat.
    held_.clear();
}

void PersonInteractiveController::dispose() {
    stage_->removeEventListenersOf(this);
    InteractiveController::dispose();
}

}  // namespace fuselo::legacy
