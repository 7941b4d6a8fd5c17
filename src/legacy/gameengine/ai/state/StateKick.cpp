/*
 * Kicks a bomb in the direction of another robot. `update` looks for a kick and walks to the cell
 * it is made from; on arrival `turnAndShoot` faces the stored direction, strikes and arranges the
 * flight. `moveAlittle` and `sendKeyUp` form a pair that presses a direction key and lets it go
 * shortly after.
 */
#include "legacy/gameengine/ai/state/StateKick.h"

#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/gameengine/RobotView.h"
#include "legacy/gameengine/ai/AIControl.h"
#include "legacy/gameengine/ai/Action.h"
#include "legacy/maps/Map.h"

namespace fuselo::legacy {
namespace {

constexpr double NUDGE_MILLISECONDS = 20;

}  // namespace

void StateKick::update() {
    controller->updatePerceptions();
    if (!actionComplete) {
        return;
    }
    // With no kick to be had the state stays free, and the next `update` looks again.
    if (const std::optional<Kick> kick = getTargetPos()) {
        // Kept in a field because the arrival handler is given no direction.
        targetDirection_ = kick->direction;
        startWalk(kick->standing, {this, &StateKick::turnAndShoot});
    }
}

std::optional<Kick> StateKick::getTargetPos() {
    std::vector<Cell> bombs;
    for (const auto& [cell, frames] : controller->bombArr) {
        if (frames > KICKABLE_FUSE_FRAMES) {
            bombs.push_back(cell);
        }
    }
    std::vector<Cell> robots;
    for (const AbstractRobot* other : controller->otherRobots()) {
        robots.push_back(other->view->cell());
    }
    const auto holdsBomb = [this](Cell cell) { return !map->getBomb(cell).empty(); };
    // Nothing is treated as an obstacle when kicks are searched for, so a robot counts even with
    // something standing between it and the bomb.
    const auto nothingStops = [](Cell) { return false; };
    return drawReachableKick(findKicks(bombs, robots, holdsBomb, nothingStops),
                             *controller->pathFinder);
}

void StateKick::turnAndShoot() {
    // Must come before the strike, so that the robot strikes towards the bomb.
    face(targetDirection_);
    strike();
    escapeSoon();
}

void StateKick::onStepByEscape() {
    if (isDangerAhead()) {
        escapeSoon();
    }
}

void StateKick::moveAlittle(Direction direction) {
    // Remembered so that `sendKeyUp` releases the same key that was pressed; a second nudge before
    // the timeout replaces it.
    lastKeyCode_ = direction;
    controller->action->pressKey(direction);
    timeoutID_ = pending_.setTimeout(NUDGE_MILLISECONDS, {this, &StateKick::sendKeyUp});
}

void StateKick::sendKeyUp() {
    actionComplete = true;
    controller->action->releaseKey(lastKeyCode_);
}

}  // namespace fuselo::legacy
