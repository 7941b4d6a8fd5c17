/*
 * Runs the think cycle of one robot. `update` waits out the answer time, then `updateSense` renews
 * the inherited perception and the state machine decides on that fresh picture. `start` and `stop`
 * add and remove `update` as the robot's AI function, and `dispose` ends the cycle for good.
 */
#include "engine/gameEngine/ai/S_AIControl.h"

#include <utility>

#include "engine/gameEngine/ai/S_Action.h"
#include "engine/gameEngine/ai/astar/S_RoadSearch.h"
#include "engine/gameEngine/robot/S_PersonRobot.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/maps/platform/S_Flag.h"
#include "engine/match/S_GameController.h"

namespace fuselo {

namespace {

bool isPerson(const S_AbstractRobot* robot) {
    return dynamic_cast<const S_PersonRobot*>(robot) != nullptr;
}

}  // namespace

S_AIControl::S_AIControl(S_AbstractRobot* robot)
    : robot(robot), map(robot->map()), game(robot->game), action(game->make<S_Action>(this)) {
    robot->control = this;
}

void S_AIControl::initPathFinder() {
    pathFinder = std::make_unique<S_RoadSearch>(robot);
}

void S_AIControl::initStates() {
    // The machine takes the states over now, so `stats` must be complete and in order before this
    // call.
    for (S_AbstractState* state : stats) {
        machine.addState(state);
    }
    machine.setDefaultState(defaultState);
}

void S_AIControl::start() {
    if (!disposed_) {
        robot->addAIFunc({this, &S_AIControl::update});
    }
}

void S_AIControl::stop() {
    robot->deleAIFunc({this, &S_AIControl::update});
}

void S_AIControl::cancelWalk() {
    action->cancel();
}

void S_AIControl::stopWalk() {
    action->stop();
}

void S_AIControl::update() {
    if (disposed_) {
        return;
    }
    // With an answer time of 200, a turn that measures 210 only stores it; the next turn thinks
    // and sets the time back to 0.
    if (time_ <= aiAnswerTime) {
        time_ = clockMilliseconds() - lastTime_;
        return;
    }
    updateSense();
    machine.update();
    lastTime_ = clockMilliseconds();
    time_ = 0;
}

void S_AIControl::updateSense() {
    // This replaces all the inherited lists, so it has to come before enemies and flags are added.
    Perception::operator=(scan(*map, robot->view->cell(), *this));
    for (const S_AbstractRobot* enemy : enemies()) {
        otherRobotArr.push_back(enemy->view->cell());
    }
    for (const S_Flag* flag : game->flags) {
        flagArr.push_back(flag->gridCell());
    }
}

bool S_AIControl::isEnemy(const S_AbstractRobot* other) const {
    if (other == robot || !isDeadAble(other->model->state)) {
        return false;
    }
    // An AI that plays for a human fights the computer's robots.
    return isPerson(robot) ? !isPerson(other) : game->isAttacked(other);
}

std::vector<S_AbstractRobot*> S_AIControl::enemies() const {
    std::vector<S_AbstractRobot*> found = game->robots;
    std::erase_if(found, [this](const S_AbstractRobot* other) { return !isEnemy(other); });
    return found;
}

std::vector<S_AbstractRobot*> S_AIControl::otherRobots() const {
    std::vector<S_AbstractRobot*> found = game->robots;
    std::erase(found, robot);
    return found;
}

void S_AIControl::dispose() {
    // The flag makes a second call do nothing, and keeps `start` and `update` from working
    // afterwards.
    if (std::exchange(disposed_, true)) {
        return;
    }
    stop();
    machine.dispose();
    action->stop();
    action->dispose();
    Perception::operator=({});
    stats.clear();
    defaultState = nullptr;
    // Another controller may have taken over the robot by now, and its link must stay.
    if (robot->control == this) {
        robot->control = nullptr;
    }
}

}  // namespace fuselo
