/*
 * Gives the behaviour states their common cycle. `enter` ties the guard timer to `onCancel`,
 * `startWalk` hands a walk to the controller's `Action` and marks the state busy, and the
 * completion or cancel callback sets `actionComplete` again. During a watchful walk `onStep` may
 * dodge or attack. The remaining methods answer questions about cells, danger and robots from what
 * the controller and the map hold at that moment.
 */
#include "legacy/gameengine/ai/state/AbstractState.h"

#include <algorithm>

#include "foundation/data/GameMode.h"
#include "foundation/robot/RobotModel.h"
#include "legacy/gameengine/AIRobot.h"
#include "legacy/gameengine/RobotView.h"
#include "legacy/gameengine/ai/AIControl.h"
#include "legacy/gameengine/ai/Action.h"
#include "legacy/maps/Map.h"
#include "legacy/maps/platform/Flag.h"
#include "legacy/maps/platform/Hazards.h"
#include "legacy/maps/platform/SlideTablePlatForm.h"
#include "platform/core/Chance.h"

namespace fuselo::legacy {
namespace {

// Divides near from far but forbids nothing: `getBestPosition` passes `LastResort`, so a road
// dearer than 1500 is still taken when no cheaper one is drawn.
constexpr int ESCAPE_COST_LIMIT = 1500;

}  // namespace

AbstractState::AbstractState(AIControl* controller)
    : controller(controller), robot(controller->robot), map(controller->map) {}

void AbstractState::enter() {
    actionTimer.listen({this, &AbstractState::onCancel});
    actionTimer.start();
    actionComplete = true;
}

void AbstractState::exit() {
    actionTimer.stopListening();
    actionComplete = true;
}

// Goes further than `exit`: it also disposes of the pending calls and forgets the goal, but leaves
// `actionComplete` as it was.
void AbstractState::dispose() {
    actionTimer.stopListening();
    pending_.dispose();
    targetedPosition.reset();
}

void AbstractState::onStep() {
    // One draw serves both chances, so they are not independent. With `advanceDodge` 0.3 and
    // `advanceAttack` 0.6, a draw of 0.2 tries both, 0.4 only the attack and 0.7 neither.
    const double draw = randomReal();
    if (settings_.advanceDodge > draw) {
        stepDodge();
    }
    if (settings_.advanceAttack > draw) {
        stepAttack();
    }
}

void AbstractState::stepDodge() {
    if (isDangerPositions({robotCell()}) || isDangerAhead()) {
        controller->action->cancel();
    }
}

std::optional<Cell> AbstractState::getBestPosition(std::vector<Cell>& candidates, int costLimit,
                                                   OwnPaint ownPaint) {
    // Own paint is shunned only when the caller asks for it and the game is in the painting mode;
    // the hazard tiles below are shunned regardless.
    const bool shunsPaint =
        ownPaint == OwnPaint::Shunned && controller->game->gameMode == GameMode::PAINTING_MODE;
    const auto isShunned = [&](Cell cell) {
        const AbstractPlatForm* tile = map->getPlatForm(cell);
        return isA<LavaOrgan>(tile) || isA<SlideTablePlatForm>(tile) || isA<Crocodile>(tile) ||
               (shunsPaint && map->getGrid(cell).curPaintedPlayer == robot->player);
    };
    return drawBestCell(candidates, *controller->pathFinder, costLimit, BeyondLimit::LastResort,
                        isShunned);
}

std::optional<Cell> AbstractState::getRefuge(std::vector<Cell>& candidates) {
    return getBestPosition(candidates, ESCAPE_COST_LIMIT, OwnPaint::Allowed);
}

bool AbstractState::isDangerPosition(Cell cell, int limitFrames) const {
    return controller->isDangerous(cell, limitFrames);
}

bool AbstractState::isDangerPositions(const std::vector<Cell>& cells, int limitFrames) const {
    return std::ranges::any_of(cells,
                               [&](Cell cell) { return isDangerPosition(cell, limitFrames); });
}

bool AbstractState::isDangerAhead() const {
    const Action& walk = *controller->action;
    // Without a next step `aimG` is simply tested twice, which changes nothing in the answer.
    return isDangerPositions({walk.aimG(), walk.nextStep.value_or(walk.aimG())});
}

Cell AbstractState::robotCell() const {
    return robot->view->cell();
}

Flag* AbstractState::flagUnderRobot() const {
    // The cast gives null for a tile of another kind as well as for no tile, so callers need only
    // one test.
    return dynamic_cast<Flag*>(map->getPlatForm(robotCell()));
}

std::vector<Cell> AbstractState::roamingCells() const {
    std::vector<Cell> cells = controller->freeArr;
    if (controller->game->gameMode == GameMode::PAC_MAN_MODE) {
        std::ranges::copy(controller->propCoinArr, std::back_inserter(cells));
    }
    return cells;
}

std::vector<AbstractRobot*> AbstractState::invincibleRobots() const {
    std::vector<AbstractRobot*> robots = controller->otherRobots();
    std::erase_if(robots, [](const AbstractRobot* other) {
        return other->model->state != RobotState::INVINCIBLE;
    });
    return robots;
}

bool AbstractState::takesChance() const {
    return randomReal() <= settings_.precentage;
}

void AbstractState::startWalk(std::optional<Cell> target, const Handler& arrival,
                              const Handler& step, const Handler& cancel, Guard guard) {
    // An earlier attack may have left the guard stopped, and a walk that its first step cancels
    // has nothing else to end it.
    actionTimer.start();
    // With no target, or when the order is refused, `actionComplete` keeps its value, so a state
    // that was free stays free to try again.
    if (target && controller->action->setAction(*target, arrival, step, cancel)) {
        // Comes after `setAction` has returned, so it overwrites a cancel reported from inside
        // that call; the guard started above then ends the busy time.
        actionComplete = false;
        if (guard == Guard::Restarted) {
            actionTimer.restart();
        }
    }
}

void AbstractState::startWatchfulWalk(std::optional<Cell> target, const Handler& arrival,
                                      Guard guard) {
    startWalk(target, arrival, {this, &AbstractState::onStep}, {this, &AbstractState::onCancel},
              guard);
}

}  // namespace fuselo::legacy
