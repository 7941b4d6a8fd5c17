// How an attacking state reads its weapon and chooses where to attack from.

#include <algorithm>

#include "engine/gameEngine/ai/S_AIControl.h"
#include "engine/gameEngine/ai/state/S_AbstractAttackState.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/items/weapons/S_LighteningProp.h"
#include "engine/items/weapons/S_PackageBombProp.h"
#include "engine/items/weapons/S_TerminalHammerProp.h"
#include "engine/maps/S_Map.h"
#include "engine/maps/platform/S_IcePlatform.h"
#include "foundation/GameConfig.h"

namespace fuselo {

namespace {

/// A weapon that reaches across the arena is worth a longer walk.
constexpr int LONG_REACH_COST_LIMIT = 500;

/// Whether an arm that runs from the target through the cell has not yet met the border ahead.
bool isShortOfBorder(Cell target, Cell cell) {
    // The cell after the tested one must still be in the arena. With the target at (5,5) and the
    // cell at (8,5) it checks (9,5), so a cell on the border itself is turned down.
    const Cell step = getStep(directionTowards(target, cell));
    return !S_Map::isOutOfScene(cell + step);
}

}  // namespace

void S_AbstractAttackState::updateWeapons() {
    using State = S_AbstractAttackState;
    weaponObj = robot->weaponObj() ? robot->weaponObj() : robot->baseWeapon();
    // Without a weapon the range is the bomb's own power and the nearest reach one cell, so the
    // searches below need no case for plain bombs.
    weaponRange = weaponObj ? weaponObj->weaponRange : robot->bombPow();
    shootDistance = weaponObj ? weaponObj->shootDistance : 1;
    canAttackRobot = !weaponObj || weaponObj->canAttackRobot;

    if (dynamic_cast<S_TerminalHammerProp*>(weaponObj)) {
        stepProxy_ = {this, &State::gHammerStepProxy};
        searchPosSurrogate_ = &State::searchAttackPositionForGHammer;
    } else if (dynamic_cast<S_LighteningProp*>(weaponObj)) {
        stepProxy_ = {this, &State::lighteningStepProxy};
        searchPosSurrogate_ = &State::searchAttackPositionForGHammer;
    } else {
        stepProxy_ = {this, &State::normalStepProxy};
        searchPosSurrogate_ = &State::searchAttackPosition;
    }

    // A package bomb is planned for like a weapon but, once used, calls for flight like a plain
    // bomb.
    const bool laysBombs = !weaponObj || dynamic_cast<S_PackageBombProp*>(weaponObj);
    bombDownHandler_ = {this, laysBombs ? &State::attackAndEscape : &State::turnAndAttack};
}

bool S_AbstractAttackState::mayLayBomb() const {
    return robot->model->bombNum < robot->allowBomb();
}

bool S_AbstractAttackState::planAttack(const std::vector<Cell>& targets) {
    if (!mayLayBomb()) {
        return false;
    }
    targetedPosition = searchPosition(targets);
    // Only a plain bomb needs a way out, and only the cheapest position is tested: if it has none,
    // the plan fails without trying the next.
    return targetedPosition && (weaponObj || plantBombPossible(*targetedPosition));
}

std::optional<Cell> S_AbstractAttackState::searchAttackPosition(const std::vector<Cell>& targets) {
    return findCheapestPosition(targets, NEAR_ROAD_COST, [this](Cell target) {
        if (S_Map::isOutOfScene(target)) {
            return std::vector<Cell>();
        }
        return crossAround(target, shootDistance, weaponRange,
                           [this](Cell cell) { return map->isEmptyWithouIgnore(cell); });
    });
}

std::optional<Cell> S_AbstractAttackState::searchAttackPositionForGHammer(
    const std::vector<Cell>& targets) {
    return findCheapestPosition(targets, LONG_REACH_COST_LIMIT, [this](Cell target) {
        std::vector<Cell> cells = crossAround(target, shootDistance, weaponRange,
                                              std::bind_front(isShortOfBorder, target));
        // These arms do not stop at boxes, so cells without a road are weeded out later by their
        // cost; cells soon to burn go here.
        std::erase_if(cells, [this](Cell cell) {
            return controller->isInDangerMap(cell, DangerFrames::NEAR);
        });
        return cells;
    });
}

// A cell must cost strictly less than the best so far, and costLimit acts as the first best. With
// a limit of 500 and costs 120, 120 and 80, the first cell is taken, the second passed over and
// the third wins. aimBox is set together with best, so on return both are filled or both empty.
std::optional<Cell> S_AbstractAttackState::findCheapestPosition(
    const std::vector<Cell>& targets, int costLimit, const CandidateSource& candidatesOf) {
    std::optional<Cell> best;
    int bestCost = costLimit;
    aimBox.reset();
    for (const Cell target : targets) {
        if (target == aimBox || isBoxHasBomb(target)) {
            continue;
        }
        for (const Cell cell : candidatesOf(target)) {
            // No weapon can be used on ice.
            if (weaponObj && dynamic_cast<S_IcePlatform*>(map->getIgnorePlatform(cell))) {
                continue;
            }
            const int cost = controller->pathFinder->findPath(cell).cost;
            if (cost == AstartPath::NO_ROAD || cost >= bestCost) {
                continue;
            }
            best = cell;
            bestCost = cost;
            aimBox = target;
            if (cost == AstartPath::ALREADY_THERE) {
                return best;
            }
        }
    }
    return best;
}

bool S_AbstractAttackState::isBoxHasBomb(Cell target) const {
    return std::ranges::any_of(FOUR_DIRECTIONS, [&](Direction direction) {
        const Cell cell = target + getStep(direction);
        // A bomb is counted only where no box stands on the same cell.
        return !map->getBox(cell) && !map->getBomb(cell).empty();
    });
}

// Replaces the kept escape cells even when the answer is false. An entry in the danger map rules
// out a cell however far off its time is, which is stricter than the frame limits used elsewhere.
bool S_AbstractAttackState::plantBombPossible(Cell cell) {
    const auto stopsBlast = [this](Cell at) { return S_Map::isOutOfScene(at) || map->getBox(at); };
    const auto isSafe = [this](Cell at) {
        return map->isEmptyWithouIgnore(at) && !controller->dangerMap.contains(at);
    };
    escapePosArr_ = findEscapeCells(cell, weaponRange, stopsBlast, isSafe);
    return !escapePosArr_.empty();
}

}  // namespace fuselo
