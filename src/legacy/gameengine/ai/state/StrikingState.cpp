/*
 * Drives the robot's virtual keyboard for a strike and runs the flight that follows. `escapeSoon`
 * schedules `escape`, which senses the arena afresh, asks `setEscapePos` for a cell and hands it
 * to the controller's action. With no refuge the two keep calling each other, and a finished walk
 * ends in `clearState`.
 */
#include "legacy/gameengine/ai/state/StrikingState.h"

#include "foundation/data/RobotAction.h"
#include "foundation/robot/AIEvent.h"
#include "legacy/gameengine/AIInteractiveController.h"
#include "legacy/gameengine/AIRobot.h"
#include "legacy/gameengine/ai/AIControl.h"
#include "legacy/gameengine/ai/Action.h"

namespace fuselo::legacy {
namespace {

constexpr double ESCAPE_RETRY_MILLISECONDS = 300;
constexpr double GIVE_UP_SECONDS = 0.2;

}  // namespace

void StrikingState::strike() {
    robot->virtualKeyboard()->dispatchEvent(AIEvent(RobotAction::KEY_DOWN, RobotAction::KEY_DOWN));
    bomb_up();
}

void StrikingState::bomb_up() {
    robot->virtualKeyboard()->dispatchEvent(AIEvent(RobotAction::KEY_UP, RobotAction::KEY_UP));
}

void StrikingState::face(Direction direction) {
    if (direction != Direction::NONE) {
        robot->virtualKeyboard()->turnHandle(direction);
    }
}

void StrikingState::escapeSoon() {
    timeoutID_ = pending_.setTimeout(ESCAPE_RETRY_MILLISECONDS, {this, &StrikingState::escape});
}

void StrikingState::escape() {
    timeoutID_.cancel();
    // `setEscapePos` reads `freeArr` as last sensed, so the update has to come first.
    controller->updatePerceptions();
    const std::optional<Cell> refuge = setEscapePos();
    const Handler end{this, &StrikingState::clearState};
    if (!refuge) {
        escapeSoon();
    } else if (controller->action->setAction(*refuge, end, {this, &StrikingState::onStepByEscape},
                                             {this, &StrikingState::onCancel})) {
        actionTimer.restart();
    } else {
        // The action did not accept the refuge, so no walk will end in `clearState`. The delayed
        // call does that instead, or the state would stay busy.
        delayMax_ = pending_.delayedCall(GIVE_UP_SECONDS, end);
    }
}

std::optional<Cell> StrikingState::setEscapePos() {
    return getRefuge(controller->freeArr);
}

void StrikingState::clearState() {
    timeoutID_.cancel();
    actionComplete = true;
}

}  // namespace fuselo::legacy
