/*
 * Two states for a robot's own safety: one walks off a dangerous cell, the other waits in place on
 * a quiet one.
 */
#include "legacy/gameengine/ai/state/SafetyStates.h"

#include "legacy/gameengine/ai/AIControl.h"

namespace fuselo::legacy {
namespace {

constexpr double IDLE_SECONDS = 0.5;

}  // namespace

AbstractState* StateEvade::checkTransitions() {
    return claimIf(takesChance() && isDangerPosition(robotCell()));
}

void StateEvade::update() {
    controller->updatePerceptions();
    if (actionComplete) {
        // Works on the controller's own `freeArr`, not on a copy, so the cells drawn here are
        // missing from it afterwards.
        startWalk(getRefuge(controller->freeArr), {this, &StateEvade::onComplete});
    }
}

void StateIdel::update() {
    controller->updatePerceptions();
    if (!actionComplete) {
        return;
    }
    // A tick of the guard would call `onCancel` and cut the wait short.
    actionTimer.stop();
    if (!isDangerPosition(robotCell())) {
        actionComplete = false;
        pending_.delayedCall(IDLE_SECONDS, {this, &StateIdel::onComplete});
    }
}

}  // namespace fuselo::legacy
