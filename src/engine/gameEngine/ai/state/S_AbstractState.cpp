/*
 * Gives the states their timer, their walks and their delayed calls. enter starts the action
 * timer, whose expiry runs onCancel, and startWalk clears actionComplete so that update waits for
 * the walk to finish. During a watchful walk onStep may dodge or attack at each cell. exit
 * silences the timer, while dispose also drops the delayed and next-frame calls.
 */
#include "engine/gameEngine/ai/state/S_AbstractState.h"

#include <algorithm>

#include "engine/gameEngine/ai/S_AIControl.h"
#include "engine/gameEngine/ai/S_Action.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/maps/S_Map.h"
#include "engine/maps/platform/S_CrabPlatform.h"
#include "engine/maps/platform/S_Flag.h"
#include "engine/maps/platform/S_ToyTrain.h"
#include "foundation/utils/NextFrame.h"
#include "platform/core/Chance.h"

namespace fuselo {

// Robot and map are copied from the controller, which must have both before it builds its states.
S_AbstractState::S_AbstractState(S_AIControl* controller)
    : controller(controller), robot(controller->robot), map(controller->map) {}

void S_AbstractState::enter() {
    actionTimer.listen({this, &S_AbstractState::onCancel});
    actionTimer.restart();
    actionComplete = true;
}

void S_AbstractState::exit() {
    actionTimer.stopListening();
    actionComplete = true;
}

void S_AbstractState::dispose() {
    // Set first, so that callAfter books nothing more while the old calls are being killed.
    disposed_ = true;
    actionTimer.stopListening();
    for (TweenHandle& call : delayedCalls_) {
        call.kill();
    }
    delayedCalls_.clear();
    NextFrame::removeAllOf(this);
    aimBox.reset();
    targetedPosition.reset();
}

void S_AbstractState::onStep() {
    // One draw serves both tests. With advanceDodge 0.6 and advanceAttack 0.3, a draw of 0.2 does
    // both, 0.5 only dodges and 0.7 does neither.
    const double draw = randomReal();
    if (settings_.advanceDodge > draw) {
        stepDodge();
    }
    if (settings_.advanceAttack > draw) {
        stepAttack();
    }
}

void S_AbstractState::stepDodge() {
    S_Action& walk = *controller->action;
    // At the end of the road there is no next step, so the aim is simply tested twice.
    if (isDangerPositions({robotCell(), walk.aim(), walk.nextStep.value_or(walk.aim())})) {
        walk.cancel();
    }
}

std::optional<Cell> S_AbstractState::getBestPosition(std::vector<Cell>& candidates, int costLimit,
                                                     BeyondLimit beyondLimit) {
    const auto isShunned = [this](Cell cell) {
        const S_AbstractPlatform* platform = map->getPlatForm(cell);
        return dynamic_cast<const S_CrabPlatform*>(platform) ||
               dynamic_cast<const S_ToyTrain*>(platform);
    };
    return drawBestCell(candidates, *controller->pathFinder, costLimit, beyondLimit, isShunned);
}

bool S_AbstractState::isDangerPositions(const std::vector<Cell>& cells, int limitFrames) const {
    return std::ranges::any_of(
        cells, [&](Cell cell) { return controller->isInDangerMap(cell, limitFrames); });
}

Cell S_AbstractState::robotCell() const {
    return robot->view->cell();
}

bool S_AbstractState::isRobotInDanger(int limitFrames) const {
    return controller->isInDangerMap(robotCell(), limitFrames);
}

S_Flag* S_AbstractState::flagUnderRobot() const {
    return dynamic_cast<S_Flag*>(map->getPlatForm(robotCell()));
}

bool S_AbstractState::takesChance() const {
    return randomReal() <= settings_.precentage;
}

bool S_AbstractState::startWalk(std::optional<Cell> target, const Handler& arrival,
                                const Handler& step, const Handler& cancel, Timing timing) {
    if (!target || !controller->action->setAction(*target, arrival, step, cancel)) {
        // A refused walk changes neither actionComplete nor the timer, so update can try again.
        return false;
    }
    actionComplete = false;
    if (timing == Timing::Restarted) {
        actionTimer.restart();
    }
    return true;
}

bool S_AbstractState::startWatchfulWalk(std::optional<Cell> target, const Handler& arrival,
                                        Timing timing) {
    return startWalk(target, arrival, {this, &S_AbstractState::onStep},
                     {this, &S_AbstractState::onCancel}, timing);
}

TweenHandle S_AbstractState::callAfter(double seconds, const Handler& handler) {
    if (disposed_) {
        return {};
    }
    // The list keeps a copy of each live handle, so dispose can kill calls whose other handle has
    // been overwritten; finished ones are cleared out here to keep it short.
    std::erase_if(delayedCalls_, [](const TweenHandle& call) { return !call.isActive(); });
    TweenHandle call = tweens().delayedCall(seconds, handler);
    delayedCalls_.push_back(call);
    return call;
}

}  // namespace fuselo
