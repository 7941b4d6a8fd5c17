/*
 * Three states that keep a robot out of harm: one leaves a cell about to burn, one flees blasts
 * and invincible robots, and one waits. The two that flee draw a refuge from the controller's free
 * cells and are freed when the walk arrives, while the waiting one is freed by a delayed call or
 * by danger.
 */
#include "engine/gameEngine/ai/state/SafetyStates.h"

#include <algorithm>

#include "engine/gameEngine/ai/S_AIControl.h"
#include "engine/gameEngine/ai/S_Action.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotView.h"

namespace fuselo {

namespace {

constexpr int EVADE_COST_LIMIT = 3500;

/// No refuge is sought within so many steps of an invincible robot.
constexpr int INVINCIBLE_REACH_CELLS = 4;
constexpr double IDLE_SECONDS = 0.5;

}  // namespace

S_AbstractState* S_StateEvade::checkTransitions() {
    return claimIf(isRobotInDanger(DangerFrames::SOON) && takesChance());
}

void S_StateEvade::update() {
    if (actionComplete) {
        // As a last resort a cell beyond the cost limit is accepted.
        startWalk(getBestPosition(controller->freeArr, EVADE_COST_LIMIT, BeyondLimit::LastResort),
                  {this, &S_StateEvade::onComplete}, nullptr, nullptr);
    }
}

S_AbstractState* S_StateEscape::checkTransitions() {
    if (!takesChance()) {
        return nullptr;
    }
    controller->updateSense();
    if (isRobotInDanger(DangerFrames::ANY)) {
        return this;
    }
    findDangerRobots();
    return claimIf(!dangerRobots.empty());
}

void S_StateEscape::update() {
    if (!actionComplete) {
        return;
    }
    controller->updateSense();
    // This must follow updateSense, because it thins out the controller's own list of free cells.
    std::erase_if(controller->freeArr, [this](Cell cell) { return isDangerByRobot(cell); });
    startWatchfulWalk(
        getBestPosition(controller->freeArr, ESCAPE_COST_LIMIT, BeyondLimit::LastResort),
        {this, &S_StateEscape::arriveComplete});
}

void S_StateEscape::onStep() {
    S_AbstractState::onStep();
    findDangerRobots();
    // Only the action ends here. The walk goes on until the next update orders another.
    if (!actionComplete && (dangerRobots.empty() || isRoadAheadBarred())) {
        clearState();
    }
}

void S_StateEscape::findDangerRobots() {
    dangerRobots = controller->otherRobots();
    std::erase_if(dangerRobots, [](const S_AbstractRobot* other) {
        return other->model->state != RobotState::INVINCIBLE;
    });
}

bool S_StateEscape::isDangerByRobot(Cell cell) const {
    return std::ranges::any_of(dangerRobots, [cell](const S_AbstractRobot* other) {
        // With a reach of 4, an invincible robot on (2,3) rules out (6,3) but not (7,3).
        return stepsBetween(cell, other->view->cell()) <= INVINCIBLE_REACH_CELLS;
    });
}

bool S_StateEscape::isRoadAheadBarred() const {
    const std::vector<Cell>& road = controller->action->stepArray();
    // Only the road from the robot's cell onwards counts. On the road (1,1), (2,1), (3,1) with the
    // robot on (2,1), an invincible robot on (3,1) bars the way and one on (1,1) does not. If the
    // robot is off the road, nothing bars it.
    const auto ahead = std::ranges::find(road, robotCell());
    return std::ranges::any_of(dangerRobots, [&](const S_AbstractRobot* other) {
        return std::find(ahead, road.end(), other->view->cell()) != road.end();
    });
}

void S_StateEscape::clearState() {
    dangerRobots.clear();
    actionComplete = true;
}

void S_StateEscape::dispose() {
    dangerRobots.clear();
    S_AbstractState::dispose();
}

void S_StateIdle::update() {
    if (actionComplete) {
        actionComplete = false;
        wait_ = callAfter(IDLE_SECONDS, {this, &S_StateIdle::endWait});
    }
    if (isRobotInDanger(DangerFrames::SOON)) {
        // A wait left running would end a later one too early.
        wait_.kill();
        actionComplete = true;
    }
}

void S_StateIdle::endWait() {
    actionTimer.stop();
    actionComplete = true;
}

}  // namespace fuselo
