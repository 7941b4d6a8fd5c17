/*
 * Carries an attack from its trigger to its end. At each step of a walk stepProxy_ looks for
 * enemies in reach, and turnAndHit sets aimBox, stops the walk and runs bombDownHandler_. That
 * leads either to turnAndAttack, a delayed shot, or to attackAndEscape, a bomb followed by a
 * flight that resetEscape retries until a cell is found. Both ways end in clearState, which lets
 * update act again. The delays share delayMax_, so each new one replaces the handle of the last.
 */
#include "engine/gameEngine/ai/state/S_AbstractAttackState.h"

#include <algorithm>

#include "engine/gameEngine/ai/S_AIControl.h"
#include "engine/gameEngine/ai/S_Action.h"
#include "engine/gameEngine/robot/S_AIInteractiveController.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/maps/S_Map.h"
#include "foundation/data/RobotAction.h"
#include "foundation/robot/AIEvent.h"
#include "foundation/utils/NextFrame.h"

namespace fuselo {

namespace {

/// Between laying a bomb and running, and between two looks for somewhere to run to.
constexpr double ESCAPE_RETRY_SECONDS = 0.3;
// Waited before the attack is given up when the walk to the escape cell is refused.
constexpr double REFUSED_ESCAPE_SECONDS = 0.2;
constexpr double AFTER_SHOT_SECONDS = 0.1;

/// The lightning is tried on an enemy fewer cells than this off the robot's row or column.
constexpr int LIGHTNING_SPREAD_CELLS = 5;

}  // namespace

void S_AbstractAttackState::enter() {
    S_AbstractState::enter();
    updateWeapons();
}

void S_AbstractAttackState::exit() {
    delayMax_.kill();
    robotStop();
    S_AbstractState::exit();
}

void S_AbstractAttackState::onCancel() {
    clearState();
    S_AbstractState::onCancel();
}

void S_AbstractAttackState::clearState() {
    escapePos_.reset();
    actionComplete = true;
}

void S_AbstractAttackState::stepAttack() {
    if (canAttackRobot) {
        stepProxy_();
    }
}

bool S_AbstractAttackState::isAloneOnCell() const {
    // True only if this robot is the sole entry. An empty list gives false both here and in
    // sharesCell, so the two are not opposites.
    return map->getRobot(robotCell()) == std::vector{robot};
}

bool S_AbstractAttackState::sharesCell() const {
    return map->getRobot(robotCell()).size() > 1;
}

bool S_AbstractAttackState::sharesCellWithEnemy() const {
    return sharesCell() && std::ranges::any_of(map->getRobot(robotCell()),
                                               std::bind_front(&S_AIControl::isEnemy, controller));
}

bool S_AbstractAttackState::isLineClear(Cell target, FarEnd lowerOrRightEnd) const {
    return !isLineBlocked(robotCell(), target, lowerOrRightEnd,
                          [this](Cell cell) { return map->isBlock(cell); });
}

void S_AbstractAttackState::normalStepProxy() {
    const Cell here = robotCell();
    if (!isAloneOnCell()) {
        if (sharesCellWithEnemy() && !weaponObj && plantBombPossible(here)) {
            turnAndHit(here);
        }
        return;
    }
    for (const S_AbstractRobot* enemy : controller->enemies()) {
        const Cell there = enemy->view->cell();
        const bool inReach = stepsBetween(here, there) <= weaponRange;
        // In the robot's column an enemy out of reach is skipped, but in its row one goes on to
        // the test below. With range 3 and the robot at (5,5), an enemy at (5,9) is skipped, one
        // at (9,5) ends the loop and one at (5,7) is struck if the line is clear.
        if (there.x == here.x ? !inReach : there.y != here.y) {
            continue;
        }
        // An enemy behind cover, or far down the row, takes the robot's mind off all the others.
        if (!inReach || !isLineClear(there, FarEnd::Spared)) {
            return;
        }
        strikeInPassing(there);
    }
}

void S_AbstractAttackState::strikeInPassing(Cell target) {
    controller->action->stop();
    if (weaponObj || plantBombPossible(robotCell())) {
        turnAndHit(target);
    }
}

void S_AbstractAttackState::gHammerStepProxy() {
    if (!isAloneOnCell()) {
        if (sharesCellWithEnemy()) {
            controller->action->stop();
            bombDownHandler_();
        }
        return;
    }
    const Cell here = robotCell();
    for (const S_AbstractRobot* enemy : controller->enemies()) {
        const Cell there = enemy->view->cell();
        // There is no line check, because this weapon strikes through boxes: the column is limited
        // by the range, the row is not.
        if (there.x == here.x ? stepsBetween(here, there) <= weaponRange : there.y == here.y) {
            turnAndHit(there);
        }
    }
}

void S_AbstractAttackState::lighteningStepProxy() {
    if (!isAloneOnCell()) {
        return;
    }
    const Cell here = robotCell();
    for (const S_AbstractRobot* enemy : controller->enemies()) {
        const Cell there = enemy->view->cell();
        const int columns = std::abs(there.x - here.x);
        const int rows = std::abs(there.y - here.y);
        // The aim is the enemy's cell moved onto the robot's own column or row, since the robot
        // turns along those. With the robot at (5,5) and a range of at least 2, an enemy at (8,7)
        // gives (5,7) for the column and (8,5) for the row.
        if (columns < LIGHTNING_SPREAD_CELLS && rows <= weaponRange) {
            turnAndHit({here.x, there.y});
        }
        if (rows < LIGHTNING_SPREAD_CELLS && columns != 0) {
            turnAndHit({there.x, here.y});
        }
    }
}

void S_AbstractAttackState::turnAndHit(Cell target) {
    aimBox = target;
    controller->action->stop();
    bombDownHandler_();
}

void S_AbstractAttackState::turnAndAttack() {
    if (!aimBox) {
        return;
    }
    // A target that has left or been destroyed, or that has a bomb on it, ends a weapon attack
    // without a shot.
    const bool isGone = map->isEmptyWithouIgnore(*aimBox) && map->getRobot(*aimBox).empty();
    if (weaponObj && (isGone || !map->getBomb(*aimBox).empty())) {
        clearState();
        return;
    }
    delayMax_ =
        callAfter(settings().weaponAttackDelay / 1000, {this, &S_AbstractAttackState::delayAttack});
}

void S_AbstractAttackState::delayAttack() {
    robotTurn();
    // Booked before the key press, so that an exit set off by the press finds this call in
    // delayMax_ and kills it.
    delayMax_ = callAfter(AFTER_SHOT_SECONDS, {this, &S_AbstractAttackState::clearState});
    bomb_down();
    bomb_up();
}

void S_AbstractAttackState::robotTurn() {
    if (aimBox && *aimBox != robotCell()) {
        robot->virtualKeyboard()->turnHandle(directionTowards(robotCell(), *aimBox));
    }
}

void S_AbstractAttackState::attackAndEscape() {
    bomb_down();
    bomb_up();
    delayMax_ = callAfter(ESCAPE_RETRY_SECONDS, {this, &S_AbstractAttackState::resetEscape});
}

void S_AbstractAttackState::resetEscape() {
    using State = S_AbstractAttackState;
    // The bomb just laid changes which cells are dangerous, so the senses are refreshed before a
    // cell is chosen.
    controller->updateSense();
    setEscapePos();
    const Handler arrival{this, &State::onCompleteByEscape};
    if (!escapePos_) {
        delayMax_ = callAfter(ESCAPE_RETRY_SECONDS, {this, &State::resetEscape});
    } else if (controller->action->setAction(*escapePos_, arrival, nullptr,
                                             {this, &State::onCancel})) {
        actionTimer.restart();
    } else {
        delayMax_ = callAfter(REFUSED_ESCAPE_SECONDS, arrival);
    }
}

void S_AbstractAttackState::setEscapePos() {
    escapePos_.reset();
    // The cells kept by plantBombPossible come first, but only for an attack that lays a bomb;
    // free cells are the fallback.
    if (bombDownHandler_ == Handler(this, &S_AbstractAttackState::attackAndEscape)) {
        escapePos_ = getBestPosition(escapePosArr_, ESCAPE_COST_LIMIT, BeyondLimit::LastResort);
    }
    if (!escapePos_) {
        escapePos_ =
            getBestPosition(controller->freeArr, ESCAPE_COST_LIMIT, BeyondLimit::LastResort);
    }
}

void S_AbstractAttackState::bomb_down() {
    if (!isDisposed()) {
        // Books a release for the next frame, so the key comes up even if the caller does not
        // release it.
        NextFrame::callNextFrame({this, &S_AbstractAttackState::bomb_up});
        robot->virtualKeyboard()->dispatchEvent(
            AIEvent(RobotAction::KEY_DOWN, RobotAction::KEY_DOWN));
    }
}

void S_AbstractAttackState::bomb_up() {
    if (!isDisposed()) {
        robot->virtualKeyboard()->dispatchEvent(AIEvent(RobotAction::KEY_UP, RobotAction::KEY_UP));
    }
}

}  // namespace fuselo
