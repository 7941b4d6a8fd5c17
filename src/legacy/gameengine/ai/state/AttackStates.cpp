/*
 * Plans attacks on robots or boxes and keeps the escape cells found while planning until the
 * flight uses them. `checkTransitions` picks the cell to attack from through `planAttack`, and
 * `update` then sets out for it with `approach`.
 */
#include "legacy/gameengine/ai/state/AttackStates.h"

#include "legacy/gameengine/ai/AIControl.h"
#include "legacy/maps/Map.h"

namespace fuselo::legacy {

bool PlannedAttackState::planAttack(const std::vector<Cell>& targets) {
    updateWeapons();
    if (!mayLayBomb()) {
        return false;
    }
    targetedPosition = searchAttackPosition(targets);
    // Only plain bombs need a way out. With a weapon `canPutBomb` is not called, so
    // `escapePosArr_` is not refilled, and `setEscapePos` ignores it too.
    return targetedPosition && (weaponObj || canPutBomb(*targetedPosition));
}

bool PlannedAttackState::canPutBomb(Cell cell) {
    const auto stopsBlast = [this](Cell at) { return Map::isOutOfScene(at) || map->getBox(at); };
    const auto isSafe = [this](Cell at) {
        return map->isEmpty(at) && !isDangerPosition(at, DangerFrames::EVER);
    };
    escapePosArr_ = findEscapeCells(cell, weaponRange, stopsBlast, isSafe);
    return !escapePosArr_.empty();
}

std::optional<Cell> PlannedAttackState::setEscapePos() {
    // `getRefuge` takes the cells it draws out of the list, so a repeated call works on what is
    // left, and the base class chooses once nothing planned remains.
    const std::optional<Cell> planned = weaponObj ? std::nullopt : getRefuge(escapePosArr_);
    return planned ? planned : AbstractAttackState::setEscapePos();
}

void PlannedAttackState::clearState() {
    escapePosArr_.clear();
    AbstractAttackState::clearState();
}

AbstractState* StateAttack::checkTransitions() {
    return claimIf(takesChance() && planAttack(controller->otherRobotArr));
}

void StateAttack::update() {
    controller->updatePerceptions();
    updateWeapons();
    approach(Guard::Restarted);
}

AbstractState* StateBox::checkTransitions() {
    if (!takesChance()) {
        return nullptr;
    }
    controller->updatePerceptions();
    return claimIf(planAttack(controller->boxArr));
}

void StateBox::update() {
    controller->updatePerceptions();
    approach(Guard::Continued);
}

}  // namespace fuselo::legacy
