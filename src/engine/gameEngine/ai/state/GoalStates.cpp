/*
 * Each state picks a target cell in checkTransitions and claims control only if it found one;
 * update then starts a walk whenever none is under way. The target is kept between walks, and the
 * walks can dodge or attack at each step. Props and free cells are sought only when a chance draw
 * succeeds, flags without one.
 */
#include "engine/gameEngine/ai/state/GoalStates.h"

#include "engine/gameEngine/ai/S_AIControl.h"

namespace fuselo {

namespace {

constexpr int WANDER_COST_LIMIT = 300;

}  // namespace

S_AbstractState* S_StateGetItem::checkTransitions() {
    if (!takesChance()) {
        return nullptr;
    }
    const std::vector<Cell> props = filterProps(controller->propArr);
    targetedPosition = props.empty() ? std::nullopt : std::optional(props.front());
    return claimIf(targetedPosition.has_value());
}

void S_StateGetItem::update() {
    if (actionComplete && targetedPosition) {
        startWatchfulWalk(targetedPosition, {this, &S_StateGetItem::propEnd}, Timing::Continued);
        // Continued keeps startWalk off the timer; this restart happens whether or not the walk
        // began.
        actionTimer.restart();
    }
}

std::vector<Cell> S_StateGetItem::filterProps(const std::vector<Cell>& cells, bool firstOnly) {
    return drawNearCells(cells, *controller->pathFinder, firstOnly);
}

S_AbstractState* S_StateFree::checkTransitions() {
    if (!takesChance()) {
        return nullptr;
    }
    targetedPosition = getBestPosition(controller->freeArr, WANDER_COST_LIMIT);
    return claimIf(targetedPosition.has_value());
}

void S_StateFree::update() {
    if (actionComplete) {
        startWatchfulWalk(targetedPosition, {this, &S_StateFree::onComplete});
    }
}

S_AbstractState* S_StateFlag::checkTransitions() {
    // A robot already on a flag stays out of this state, so it is not sent off to another one.
    if (flagUnderRobot()) {
        return nullptr;
    }
    walkPosition = getBestPosition(controller->flagArr);
    return claimIf(walkPosition.has_value());
}

void S_StateFlag::update() {
    if (actionComplete) {
        startWatchfulWalk(walkPosition, {this, &S_StateFlag::onComplete});
    }
}

}  // namespace fuselo
