/*
 * Carries out a robot's attack: find a cell to strike from, walk there, and strike on arrival or
 * on the way. The target is kept in aimBox, which the search sets and the later steps read. attack
 * then splits on weaponObj: with a weapon the robot waits, turns and strikes, and without one it
 * strikes at once and escapes. enter and stepAttack refresh the weapon values, since the other
 * steps use the stored ones.
 */
#include "legacy/gameengine/ai/state/AbstractAttackState.h"

#include <algorithm>

#include "foundation/robot/RobotModel.h"
#include "legacy/bombs/Bomb.h"
#include "legacy/gameengine/AIRobot.h"
#include "legacy/gameengine/RobotView.h"
#include "legacy/gameengine/ai/AIControl.h"
#include "legacy/gameengine/ai/Action.h"
#include "legacy/items/weapons/AbstractWeapon.h"
#include "legacy/maps/Map.h"
#include "legacy/maps/platform/Hazards.h"

namespace fuselo::legacy {
namespace {

constexpr int ATTACK_COST_LIMIT = 500;

}  // namespace

void AbstractAttackState::enter() {
    StrikingState::enter();
    updateWeapons();
}

void AbstractAttackState::exit() {
    delayMax_.kill();
    bomb_up();
    StrikingState::exit();
}

void AbstractAttackState::updateWeapons() {
    weaponObj = robot->view->weaponObj();
    // Without a weapon the robot's bomb power serves as the range and 1 as the distance, so the
    // search and robotsInReach need no case of their own for bombs.
    weaponRange = weaponObj ? weaponObj->weaponRange : robot->bombPow();
    shootDistance = weaponObj ? weaponObj->shotDistance : 1;
}

std::optional<Cell> AbstractAttackState::searchAttackPosition(const std::vector<Cell>& targets) {
    const auto isEmpty = [this](Cell cell) { return map->isEmpty(cell); };
    std::optional<Cell> best;
    int bestCost = ATTACK_COST_LIMIT;
    aimBox.reset();
    for (const Cell target : targets) {
        if (aimBox == target || ifBoxHaveBomb(target)) {
            continue;
        }
        for (const Cell cell : crossAround(target, shootDistance, weaponRange, isEmpty)) {
            const int cost = controller->pathFinder->findPath(cell).cost;
            // The first accepted cost has to be below 500, and each later one below the best so
            // far, so of two equal roads the first one found stays.
            if (cost == AstartPath::NO_ROAD || cost >= bestCost) {
                continue;
            }
            aimBox = target;
            if (map->isBelt(cell) || isA<Crocodile>(map->getPlatForm(cell))) {
                continue;
            }
            // No road can beat standing there already, so the search ends.
            if (cost == AstartPath::ALREADY_THERE) {
                return cell;
            }
            best = cell;
            bestCost = cost;
        }
    }
    return best;
}

bool AbstractAttackState::ifBoxHaveBomb(Cell target) const {
    // Looks at the four neighbours of the target, not at the target's own cell.
    return std::ranges::any_of(FOUR_DIRECTIONS, [&](Direction side) {
        return isA<Bomb>(map->getItem(target + getStep(side)));
    });
}

void AbstractAttackState::approach(Guard guard) {
    // targetedPosition has to be set beforehand. The call does nothing while an action is under
    // way or once bombNum has reached allowBomb.
    if (actionComplete && mayLayBomb()) {
        startWatchfulWalk(targetedPosition, {this, &AbstractAttackState::attack}, guard);
    }
}

void AbstractAttackState::stepAttack() {
    updateWeapons();
    // The two tests are not opposites: if the map lists no robot at all on this cell, both fail
    // and nothing is struck.
    if (isAloneOnCell()) {
        for (const Cell target : robotsInReach()) {
            if (!isLineClear(target, FarEnd::Spared)) {
                return;
            }
            turnAntHit(target);
        }
    } else if (sharesCell()) {
        controller->action->stop();
        attack();
    }
}

void AbstractAttackState::turnAntHit(Cell target) {
    aimBox = target;
    controller->action->stop();
    attack();
}

void AbstractAttackState::attack() {
    if (weaponObj) {
        turnAndAttack();
    } else {
        attackAndEscape();
    }
}

void AbstractAttackState::attackAndEscape() {
    strike();
    actionTimer.stop();
    escapeSoon();
}

void AbstractAttackState::turnAndAttack() {
    // An empty cell may still hold a robot, so both are asked. A missing aimBox makes isGone true,
    // and the next test then never reads it.
    const bool isGone = !aimBox || (map->isEmpty(*aimBox) && map->getRobot(*aimBox).empty());
    if (isGone || !map->getBomb(*aimBox).empty()) {
        clearState();
        return;
    }
    timeoutID_ = pending_.setTimeout(settings().weaponAttackDelay,
                                     {this, &AbstractAttackState::delayAttack});
}

void AbstractAttackState::delayAttack() {
    // Asked again because aimBox may have been reset during the delay. The robot turns before it
    // strikes, and the state is cleared either way.
    if (aimBox) {
        face(directionTowards(robotCell(), *aimBox));
        strike();
    }
    clearState();
}

bool AbstractAttackState::mayLayBomb() const {
    return robot->bombNum() < robot->allowBomb();
}

bool AbstractAttackState::isAloneOnCell() const {
    // The robot has to be the one and only entry, so an empty list does not count as alone.
    return map->getRobot(robotCell()) == std::vector<AbstractRobot*>{robot};
}

bool AbstractAttackState::sharesCell() const {
    return std::ranges::any_of(map->getRobot(robotCell()),
                               [this](const AbstractRobot* other) { return other != robot; });
}

std::vector<Cell> AbstractAttackState::robotsInReach() const {
    std::vector<Cell> cells;
    // Goes by where the robots are now, not by the last scan. With a range of 3, a robot three
    // cells away in the same row counts; one four cells away or off the line does not.
    for (const AbstractRobot* other : controller->otherRobots()) {
        const Cell cell = other->view->cell();
        if (controller->game->allAttactRobot(other) && other->model->state == RobotState::NORMAL &&
            areInLine(cell, robotCell()) && stepsBetween(cell, robotCell()) <= weaponRange) {
            cells.push_back(cell);
        }
    }
    return cells;
}

bool AbstractAttackState::isLineClear(Cell target, FarEnd lowerOrRightEnd) const {
    return !isLineBlocked(robotCell(), target, lowerOrRightEnd,
                          [this](Cell cell) { return map->isBlock(cell); });
}

}  // namespace fuselo::legacy
