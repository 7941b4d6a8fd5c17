/*
 * Turns a target cell into key presses. setAction keeps the callbacks and the end cell, robotMove
 * fetches a road, and moveCtl holds the key for one cell of it. While a step runs, orienta watches
 * the robot's moves; at the aim it lets go of the key and either reports the arrival or has
 * moveCtl take the next cell. step_ is the index of the cell after the present aim.
 */
#include "legacy/gameengine/ai/Action.h"

#include <cmath>
#include <utility>

#include "foundation/ai/CellLines.h"
#include "foundation/data/RobotAction.h"
#include "foundation/robot/AIEvent.h"
#include "foundation/robot/RobotModel.h"
#include "legacy/gameengine/AIInteractiveController.h"
#include "legacy/gameengine/AIRobot.h"
#include "legacy/gameengine/RobotView.h"
#include "legacy/gameengine/ai/AIControl.h"

namespace fuselo::legacy {
namespace {

/// A step in which the robot gets no nearer to its aim for longer counts as stuck.
constexpr int STEP_LIMIT_FRAMES = 10;
constexpr double ALREADY_THERE_SECONDS = 0.1;

}  // namespace

Action::Action(AIControl* controller) : controller_(controller), robot_(controller->robot) {}

bool Action::setAction(Cell target, const Handler& onArrive, const Handler& onStep,
                       const Handler& onCancel) {
    if (disposed_) {
        return false;
    }
    // The stored callbacks and the end cell are left alone here, so a walk under way still reports
    // to the caller who ordered it.
    if (target == robot_->view->cell()) {
        pending_.delayedCall(ALREADY_THERE_SECONDS, onArrive);
        return true;
    }
    arriveCallback_ = onArrive;
    stepCallback_ = onStep;
    cancelCallback_ = onCancel;
    setEnd(target);
    return robotMove(target);
}

bool Action::robotMove(Cell target) {
    // The old walk ends before the search, so if there is no road its key is no longer held.
    releaseKey(direct_);
    stopWatching();
    AstartPath road = controller_->pathFinder->findPath(target);
    stepArray_ = std::move(road.pathArray);
    currentPathCost = road.cost;
    step_ = 0;
    if (stepArray_.empty()) {
        return false;
    }
    moveCtl();
    return true;
}

void Action::setAim(Cell aim) {
    aimX = aim.x;
    aimY = aim.y;
}

void Action::moveCtl() {
    if (step_ >= std::ssize(stepArray_)) {
        return;
    }
    const Cell target = stepArray_[step_++];
    if (target != robot_->view->cell()) {
        direct_ = directionTowards(robot_->view->cell(), target);
    }
    robot_->model->movArr.clear();
    pressKey(direct_);
    setAim(target);
    aimDistance_ = distanceToAim();
    robot_->addAIMoveFunc({this, &Action::orienta});
    nextStep = step_ < std::ssize(stepArray_) ? std::optional(stepArray_[step_]) : std::nullopt;
    // Comes last because the callback may cancel the walk: by then the watcher is registered, and
    // the cancel can take it off.
    stepCallback_();
}

void Action::orienta() {
    const Cell probe{robot_->getXGrid(direct_), robot_->getYGrid(direct_)};
    if (probe != aimG()) {
        const double before = std::exchange(aimDistance_, distanceToAim());
        // Only frames without progress count, and they need not follow each other, since a frame
        // of progress does not clear the count. The first ten are let pass and the eleventh
        // cancels.
        if (aimDistance_ >= before && ++orientaCount_ > STEP_LIMIT_FRAMES) {
            cancel();
        }
        return;
    }
    releaseKey(direct_);
    if (probe == end_) {
        // The walk is closed before the report, so the arrival handler can order the next one
        // without having it stopped.
        stop();
        arriveCallback_();
    } else {
        orientaCount_ = 0;
        stopWatching();
        moveCtl();
    }
}

double Action::distanceToAim() const {
    const Point gap = cornerOf(aimG()) - robot_->view->position();
    return std::abs(gap.x) + std::abs(gap.y);
}

void Action::stop() {
    orientaCount_ = 0;
    stopWatching();
    releaseKey(robot_->model->robotDirect);
}

void Action::cancel() {
    cancelCallback_();
    stop();
}

void Action::stopWatching() {
    robot_->deleAIMoveFunc({this, &Action::orienta});
}

void Action::pressKey(Direction direction) {
    robot_->virtualKeyboard()->dispatchEvent(AIEvent(RobotAction::KEY_DOWN, nameOf(direction)));
}

void Action::releaseKey(Direction direction) {
    robot_->virtualKeyboard()->dispatchEvent(AIEvent(RobotAction::KEY_UP, nameOf(direction)));
}

void Action::dispose() {
    // Refuses new orders first; the stop at the end still takes off the watcher and releases the
    // key.
    disposed_ = true;
    pending_.dispose();
    arriveCallback_ = stepCallback_ = cancelCallback_ = nullptr;
    stop();
}

}  // namespace fuselo::legacy
