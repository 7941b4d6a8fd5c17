/*
 * Both states draw a chance, read the weapon and plan a position in checkTransitions, then walk
 * there in update. Arrival runs bombDownHandler_, and update starts no further walk until
 * actionComplete is set again. The box attack also puts a mark on its target, once the walk has
 * been accepted.
 */
#include "engine/gameEngine/ai/state/AttackStates.h"

#include "engine/gameEngine/ai/S_AIControl.h"
#include "engine/maps/S_Box.h"
#include "engine/maps/S_Map.h"

namespace fuselo {

S_AbstractState* S_StateBox::checkTransitions() {
    if (!takesChance()) {
        return nullptr;
    }
    updateWeapons();
    if (!planAttack(controller->boxArr)) {
        return nullptr;
    }
    boxCell_ = aimBox;
    return this;
}

void S_StateBox::update() {
    if (actionComplete && startWatchfulWalk(targetedPosition, bombDownHandler_)) {
        markBox(true);
    }
}

void S_StateBox::onCancel() {
    markBox(false);
    S_AbstractAttackState::onCancel();
}

void S_StateBox::markBox(bool targeted) {
    // The box may have been destroyed by now, and then there is nothing to mark.
    if (S_Box* box = boxCell_ ? map->getBox(*boxCell_) : nullptr) {
        box->targeted = targeted;
    }
}

void S_StateBox::clearState() {
    escapePosArr_.clear();
    S_AbstractAttackState::clearState();
}

S_AbstractState* S_StateAttack::checkTransitions() {
    if (!takesChance()) {
        return nullptr;
    }
    updateWeapons();
    return claimIf(canAttackRobot && planAttack(controller->otherRobotArr));
}

void S_StateAttack::update() {
    if (!actionComplete) {
        return;
    }
    // The weapon may have changed since the plan, and the arrival handler depends on it.
    updateWeapons();
    if (mayLayBomb()) {
        startWatchfulWalk(targetedPosition, bombDownHandler_);
    }
}

void S_StateAttack::clearState() {
    escapePosArr_.clear();
    S_AbstractAttackState::clearState();
}

}  // namespace fuselo
