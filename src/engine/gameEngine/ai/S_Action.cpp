/*
 * Turns a road of cells into key presses on the robot's virtual keyboard. setAction stores the
 * handlers and the goal, robotMove fetches a road, and beginStep holds the key towards the next
 * cell. From then on checkStep, run as a move function of the robot, watches for arrival and
 * either begins the next step or ends the walk. One key and one registered check belong to the
 * present step, so both are dropped before another step starts.
 */
#include "engine/gameEngine/ai/S_Action.h"

#include "engine/gameEngine/ai/S_AIControl.h"
#include "engine/gameEngine/robot/S_AIInteractiveController.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "foundation/ai/CellLines.h"
#include "foundation/data/RobotAction.h"
#include "foundation/robot/AIEvent.h"
#include "foundation/utils/NextFrame.h"

namespace fuselo {

namespace {

/// A step that takes longer counts as stuck, even while the robot is still moving.
constexpr int STEP_LIMIT_FRAMES = 10;

}  // namespace

S_Action::S_Action(S_AIControl* controller)
    : controller_(controller), robot_(controller->robot), keys_(robot_->virtualKeyboard()) {}

bool S_Action::setAction(Cell target, const Handler& onArrive, const Handler& onStep,
                         const Handler& onCancel) {
    if (controller_->isInDangerMap(target, DangerFrames::SOON)) {
        return false;
    }
    // From here on the old handlers are lost, so a missing road, unlike a refused target, leaves
    // the robot with no walk at all.
    onArrive_ = onArrive;
    onStep_ = onStep;
    onCancel_ = onCancel;
    if (target == arrivalCell(facing())) {
        NextFrame::callNextFrame(onArrive_);
        return true;
    }
    setEnd(target);
    return robotMove(target);
}

bool S_Action::robotMove(Cell target) {
    releaseKey(heldDirection_);
    stopChecking();
    stepIndex_ = 0;
    stepArray_ = controller_->pathFinder->findPath(target).pathArray;
    if (stepArray_.empty()) {
        return false;
    }
    beginStep();
    return true;
}

void S_Action::beginStep() {
    heldDirection_ = Direction::NONE;
    if (stepIndex_ >= stepArray_.size()) {
        return;
    }
    const Cell cell = stepArray_[stepIndex_++];
    nextStep =
        stepIndex_ < stepArray_.size() ? std::optional(stepArray_[stepIndex_]) : std::nullopt;
    // When the robot already stands on the cell there is no direction to press, so no key goes
    // down and checkStep compares the robot's own cell instead.
    heldDirection_ = directionTowards(arrivalCell(facing()), cell);
    if (heldDirection_ != Direction::NONE) {
        robot_->model->movArr.clear();
        keys_->dispatchEvent(AIEvent(RobotAction::KEY_DOWN, nameOf(heldDirection_)));
    }
    aimX = cell.x;
    aimY = cell.y;
    robot_->addAIMoveFunc({this, &S_Action::checkStep});
    // Runs last because the handler may stop or cancel the walk, and a check registered after that
    // would bring it back to life.
    onStep_();
}

void S_Action::checkStep() {
    const bool holdsKey = heldDirection_ != Direction::NONE;
    const Cell probe = holdsKey ? arrivalCell(heldDirection_) : robot_->view->cell();
    if (probe != aim()) {
        // Ten missed frames are let pass and the eleventh cancels; the count starts again once a
        // step arrives.
        if (++missedFrames_ > STEP_LIMIT_FRAMES) {
            cancel();
        }
        return;
    }
    if (holdsKey) {
        releaseKey(heldDirection_);
    }
    missedFrames_ = 0;
    stopChecking();
    if (probe == goal_) {
        releaseKey(facing());
        NextFrame::callNextFrame(onArrive_);
    } else {
        beginStep();
    }
}

void S_Action::stop() {
    missedFrames_ = 0;
    stopChecking();
    releaseKey(facing());
}

void S_Action::cancel() {
    stop();
    if (onCancel_) {
        NextFrame::callNextFrame(onCancel_);
    }
}

void S_Action::dispose() {
    // Pending calls are looked up by handler, so they must go before the handlers are cleared.
    NextFrame::removeFromNextFrame(onArrive_);
    NextFrame::removeFromNextFrame(onCancel_);
    stepArray_.clear();
    onArrive_ = nullptr;
    onStep_ = nullptr;
    onCancel_ = nullptr;
}

void S_Action::stopChecking() {
    robot_->deleAIMoveFunc({this, &S_Action::checkStep});
}

void S_Action::releaseKey(Direction direction) {
    keys_->dispatchEvent(AIEvent(RobotAction::KEY_UP, nameOf(direction)));
}

Cell S_Action::arrivalCell(Direction direction) const {
    return {robot_->getXGrid(direction), robot_->getYGrid(direction)};
}

Direction S_Action::facing() const {
    return robot_->model->robotDirect;
}

}  // namespace fuselo
