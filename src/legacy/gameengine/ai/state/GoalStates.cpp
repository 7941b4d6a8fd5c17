/*
 * Three states that walk to a goal: a free cell, a pick-up or a flag. `checkTransitions` stores
 * the goal in `targetedPosition`, and `update` orders the walk whenever the state is not busy.
 * `update` never chooses anew, so the goal stays the same until `checkTransitions` runs again.
 */
#include "legacy/gameengine/ai/state/GoalStates.h"

#include <algorithm>

#include "foundation/data/GameMode.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/ai/AIControl.h"

namespace fuselo::legacy {

AbstractState* StateFree::checkTransitions() {
    if (!takesChance()) {
        return nullptr;
    }
    controller->updatePerceptions();
    // A copy of its own, because `getBestPosition` removes the candidates it draws from the list
    // it is given.
    std::vector<Cell> cells = roamingCells();
    targetedPosition = getBestPosition(cells);
    return claimIf(targetedPosition.has_value());
}

void StateFree::update() {
    controller->updatePerceptions();
    if (actionComplete) {
        startWatchfulWalk(targetedPosition, {this, &StateFree::onComplete});
    }
}

AbstractState* StateGetItem::checkTransitions() {
    if (!takesChance()) {
        return nullptr;
    }
    std::vector<Cell> cells = controller->propArr;
    if (controller->game->gameMode == GameMode::BLOCK_HIT_MODE) {
        std::ranges::copy(controller->propCoinArr, std::back_inserter(cells));
    }
    const std::vector<Cell> near = filterProps(cells);
    // `filterProps` stops at the first near cell by default, so the front is all that is needed;
    // an empty result clears the old goal.
    targetedPosition = near.empty() ? std::nullopt : std::optional(near.front());
    return claimIf(targetedPosition.has_value());
}

void StateGetItem::update() {
    if (actionComplete) {
        startWatchfulWalk(targetedPosition, {this, &StateGetItem::onComplete});
    }
}

std::vector<Cell> StateGetItem::filterProps(const std::vector<Cell>& cells, bool firstOnly) {
    return drawNearCells(cells, *controller->pathFinder, firstOnly);
}

AbstractState* StateFlag::checkTransitions() {
    // A robot already on a flag has nothing to fetch, whether or not that flag still exists.
    if (flagUnderRobot()) {
        return nullptr;
    }
    targetedPosition = getBestPosition(controller->flagArr);
    return claimIf(targetedPosition.has_value());
}

void StateFlag::update() {
    if (actionComplete) {
        startWatchfulWalk(targetedPosition, {this, &StateFlag::onComplete});
    }
}

}  // namespace fuselo::legacy
