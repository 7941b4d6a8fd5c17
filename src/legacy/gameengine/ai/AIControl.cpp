/*
 * Gives one computer robot its turns. start registers update with the robot, and each turn then
 * either measures the wait or thinks: a fresh scan first, then one decision of the state engine.
 * initStates has to come after stats and defaultStats are filled.
 */
#include "legacy/gameengine/ai/AIControl.h"

#include "legacy/gameengine/AIRobot.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/ai/Action.h"
#include "legacy/gameengine/ai/astar/RoadSearch.h"

namespace fuselo::legacy {

AIControl::AIControl(AIRobot* robot)
    : robot(robot), map(robot->map()), game(robot->game), action(game->make<Action>(this)) {}

void AIControl::initPathFinder() {
    pathFinder = std::make_unique<RoadSearch>(robot);
}

void AIControl::initStates() {
    for (AbstractState* state : stats) {
        machine.addState(state);
    }
    machine.setDefaultState(defaultStats);
}

void AIControl::start() {
    if (!disposed_) {
        robot->addAiFunc({this, &AIControl::update});
    }
}

void AIControl::stop() {
    robot->deleAiFunc({this, &AIControl::update});
}

void AIControl::update() {
    if (disposed_) {
        return;
    }
    // The test uses the time measured in the turn before. With an answer time of 200, a turn that
    // measures 210 still returns, and the next one thinks.
    if (time_ <= aiAnswerTime) {
        time_ = clockMilliseconds() - lastTime_;
        return;
    }
    updatePerceptions();
    machine.update();
    lastTime_ = clockMilliseconds();
    time_ = 0;
}

void AIControl::updatePerceptions() {
    Perception::operator=(scan(*robot, *this));
}

std::vector<AbstractRobot*> AIControl::otherRobots() const {
    std::vector<AbstractRobot*> others = game->robots;
    std::erase(others, robot);
    return others;
}

void AIControl::dispose() {
    if (std::exchange(disposed_, true)) {
        return;
    }
    stop();
    machine.dispose();
    action->dispose();
}

}  // namespace fuselo::legacy
