/*
 * Flees from blasts and from invincible robots. `checkTransitions` fills `dangerRobots`, `update`
 * walks to a refuge that is not close to any of them, and `onStep` refreshes the list at each step
 * and may end the escape early. `clearState` empties the list whenever an escape ends.
 * `walkDirectCheck` reads the same list to pick a direction instead of a cell.
 */
#include "legacy/gameengine/ai/state/StateEscape.h"

#include <algorithm>

#include "foundation/robot/RobotModel.h"
#include "legacy/gameengine/AIRobot.h"
#include "legacy/gameengine/RobotView.h"
#include "legacy/gameengine/ai/AIControl.h"
#include "legacy/gameengine/ai/Action.h"
#include "legacy/maps/Map.h"
#include "platform/core/Chance.h"

namespace fuselo::legacy {
namespace {

/// A cell this many steps or fewer from an invincible robot is no refuge.
constexpr int FEARED_STEPS = 4;

/// A bend counts too: anything but a dead end or a straight corridor.
bool isCrossing(const std::vector<Direction>& ways) {
    // LEFT with RIGHT is a corridor and gives false; LEFT with UP is a bend and gives true.
    return ways.size() > 2 || (ways.size() == 2 && ways[0] != getOpposite(ways[1]));
}

}  // namespace

AbstractState* StateEscape::checkTransitions() {
    if (!takesChance()) {
        return nullptr;
    }
    controller->updatePerceptions();
    if (isDangerPosition(robotCell())) {
        return this;
    }
    dangerRobots = invincibleRobots();
    return claimIf(!dangerRobots.empty());
}

void StateEscape::update() {
    controller->updatePerceptions();
    if (actionComplete) {
        std::vector<Cell> cells = roamingCells();
        std::erase_if(cells, [this](Cell cell) { return isDangerByRobot(cell); });
        startWatchfulWalk(getRefuge(cells), {this, &StateEscape::onComplete});
    }
}

void StateEscape::onStep() {
    AbstractState::onStep();
    dangerRobots = invincibleRobots();
    // The base step may already have cancelled the walk and ended the escape, hence the test of
    // `actionComplete` first.
    if (!actionComplete && (dangerRobots.empty() || isRoadAheadBarred())) {
        clearState();
    }
}

bool StateEscape::isDangerByRobot(Cell cell) const {
    return std::ranges::any_of(dangerRobots, [cell](const AbstractRobot* other) {
        // At 4 steps the cell is refused, at 5 it is allowed.
        return stepsBetween(cell, other->view->cell()) <= FEARED_STEPS;
    });
}

bool StateEscape::isRoadAheadBarred() const {
    const std::vector<Cell>& road = controller->action->stepArray();
    // Searching from the robot's own cell leaves out the road already walked. If the robot is not
    // on the road, `here` is the end and nothing counts as barred.
    const auto here = std::ranges::find(road, robotCell());
    return std::ranges::any_of(dangerRobots, [&](const AbstractRobot* other) {
        return std::find(here, road.end(), other->view->cell()) != road.end();
    });
}

std::vector<Direction> StateEscape::wayAnalysis() const {
    using enum Direction;
    std::vector<Direction> ways{LEFT, RIGHT, UP, DOWN};
    std::erase_if(ways, [this](Direction way) {
        // A way is dropped only when both cells are blocked, so a box with an empty cell behind it
        // still counts as a way.
        return !map->isEmpty(robotCell() + getStep(way)) &&
               !map->isEmpty(robotCell() + getStep(way) * 2);
    });
    return ways;
}

Direction StateEscape::walkDirectCheck() const {
    std::vector<Direction> ways = wayAnalysis();
    // Judged before any way is struck out: a crossing of three ways that loses one is still drawn
    // at random, not treated as a corridor.
    const bool isAtCrossing = isCrossing(ways);
    for (const AbstractRobot* other : dangerRobots) {
        const Cell cell = other->view->cell();
        if (cell == robotCell()) {
            // For a robot on the same cell no direction leads towards it, so the way opposite to
            // its heading is struck out instead.
            std::erase(ways, getOpposite(other->model->robotDirect));
        } else if (areInLine(cell, robotCell())) {
            std::erase(ways, directionTowards(robotCell(), cell));
        }
    }
    if (ways.empty()) {
        return Direction::NONE;
    }
    if (isAtCrossing) {
        return pickAtRandom(ways);
    }
    // In a corridor with both ways left the robot keeps its heading; with LEFT struck out of LEFT
    // and RIGHT it goes RIGHT.
    return ways.size() > 1 ? robot->model->robotDirect : ways.front();
}

void StateEscape::clearState() {
    dangerRobots.clear();
    actionComplete = true;
}

void StateEscape::dispose() {
    dangerRobots.clear();
    AbstractState::dispose();
}

}  // namespace fuselo::legacy
