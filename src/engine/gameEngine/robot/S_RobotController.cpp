/*
 * Carries out walking, bomb laying, holds and resets through handlers that can be swapped. A stop
 * parks the robot's moveFunc in funcDelay and puts nullFunc in its place; a start turns the figure
 * to the parked move and puts it back. In between, the interactive controller may change funcDelay
 * as keys are pressed and released.
 */
#include "engine/gameEngine/robot/S_RobotController.h"

#include <utility>

#include "engine/bombs/S_Bomb.h"
#include "engine/gameEngine/robot/IRobotControl.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_InteractiveController.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/items/weapons/S_AbstractWeapon.h"
#include "engine/maps/S_Map.h"
#include "engine/maps/platform/S_Rebound.h"
#include "engine/match/S_GameController.h"

namespace fuselo {

S_RobotController::S_RobotController(S_AbstractRobot* robot, S_RobotView* view, RobotModel* model)
    : hitMove(*view), robot_(robot), view_(view), model_(model) {
    hitMove.fixedHitArr.push_back({isA<S_Rebound>});
    hitMove.fixedHitArr.push_back({isA<S_EmptyBlockedPlatform>});
    initBombHandle();
    robot_->moveFunc = moveFuncOf(Direction::NONE);
}

Handler S_RobotController::moveFuncOf(Direction direction) {
    switch (direction) {
        case Direction::UP:
            return {this, &S_RobotController::moveUp};
        case Direction::LEFT:
            return {this, &S_RobotController::moveLeft};
        case Direction::RIGHT:
            return {this, &S_RobotController::moveRight};
        case Direction::DOWN:
            return {this, &S_RobotController::moveDown};
        default:
            return {this, &S_RobotController::moveStop};
    }
}

void S_RobotController::walk(Direction direction, double share) {
    const Cell step = getStep(direction);
    // The test comes before any change, so at the edge of the scene neither the record nor the
    // position moves.
    if (S_Map::isOutOfScene(view_->cell() + step)) {
        return;
    }
    model_->move(direction);
    // The share scales the speed of the axis walked along: a speed of 4 with a share of 0.5 moves
    // the robot by 2.
    hitMove.move(direction, (step.x != 0 ? model_->speed.x : model_->speed.y) * share);
}

void S_RobotController::moveStop() {
    model_->moveStop();
    view_->normalStop();
}

void S_RobotController::addBomb() {
    const Cell cell = view_->cell();
    // With allowBomb at 1, the first bomb raises bombNum to 1 and a second is refused until the
    // count drops.
    if (model_->bombNum < model_->allowBomb && view_->map->isEmptyWithouIgnore(cell)) {
        robot_->game->make<S_Bomb>(robot_->game, robot_, cell);
        ++model_->bombNum;
    }
}

void S_RobotController::initBombHandle() {
    bombHandler = {this, &S_RobotController::addBomb};
}

void S_RobotController::initWeapon() {
    // Plain bombs come first, so a robot without a base weapon still has a working bomb key.
    initBombHandle();
    if (robot_->baseWeapon() && !robot_->isDisposed()) {
        robot_->baseWeapon()->changeStage(robot_);
    }
}

void S_RobotController::robot_turnHandler(Event& event) {
    const Direction direction = directionNamed(event.type);
    // Redrawing would restart the figure, so it is skipped while the facing stays the same.
    if (direction != model_->robotDirect) {
        view_->updateRobotDisplay(direction);
    }
    view_->playMoveAnm();
}

void S_RobotController::robot_addBoomHandler() {
    // On ice a robot can lay bombs, but not use a weapon.
    if (!model_->isOnIce || bombHandler == Handler(this, &S_RobotController::addBomb)) {
        bombHandler();
    }
}

bool S_RobotController::mayRestart() const {
    return !robot_->isDisposed() && !takesInputAway(model_->state) && !robot_->isStunned();
}

void S_RobotController::robotMoveStop() {
    // Directions held before the stop must not take over again when a later key is released.
    model_->movArr.clear();
    // A robot walking left is parked with moveLeft. If the player lets go of that key during the
    // hold, noteRelease replaces it with moveStop, and the robot stands when released.
    funcDelay = std::exchange(robot_->moveFunc, {this, &S_RobotController::nullFunc});
    robot_->interactiveController->stopMoveListener();
    if (robot_->control) {
        robot_->control->stop();
    }
}

void S_RobotController::robotMoveStart() {
    if (!mayRestart()) {
        return;
    }
    faceThePendingMove();
    // An empty funcDelay becomes the standing move, so the scheduler gets a real move function.
    robot_->moveFunc = funcDelay ? funcDelay : moveFuncOf(Direction::NONE);
    robot_->interactiveController->startMoveListener();
    if (robot_->control) {
        robot_->control->start();
    }
}

void S_RobotController::faceThePendingMove() {
    for (const Direction direction : FOUR_DIRECTIONS) {
        if (funcDelay == moveFuncOf(direction)) {
            view_->robotTurn(direction);
            return;
        }
    }
    // A standing robot keeps its facing. Without a direction or a standing move pending, it turns
    // to DOWN.
    const bool standing = funcDelay == moveFuncOf(Direction::NONE);
    view_->updateRobotDisplay(standing ? model_->robotDirect : Direction::DOWN);
}

void S_RobotController::robotBombStop() {
    robot_->interactiveController->stopBombHandler();
}

void S_RobotController::robotBombStart() {
    if (mayRestart()) {
        robot_->interactiveController->startBombHandler();
    }
}

void S_RobotController::freeze() {
    robotMoveStop();
    robotBombStop();
}

// Each half asks mayRestart for itself. A refused release switches nothing on, and nothing here
// tries again.
void S_RobotController::release() {
    robotMoveStart();
    robotBombStart();
}

void S_RobotController::resetStage() {
    // The ride action ends while the vehicle is still on record; only then is the vehicle cleared.
    finishRideAction();
    model_->vehicle.clear();
    model_->velocity = model_->robotVelocity;
    hitMove.deleHitHandleArr();
    robot_->moveFunc = moveFuncOf(Direction::NONE);
}

void S_RobotController::initStage() {
    resetStage();
    robot_->initEngine();
}

void S_RobotController::finishRideAction() {
    // The handler is taken out before it runs, so a nested call cannot run it twice.
    std::exchange(rideAction, nullptr)();
}

void S_RobotController::dispose() {
    hitMove.deleHitHandleArr();
    bombHandler = nullptr;
    bombHandler_up = nullptr;
    funcDelay = nullptr;
    // Dropped without being run, unlike in finishRideAction.
    rideAction = nullptr;
}

}  // namespace fuselo
