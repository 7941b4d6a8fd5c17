/*
 * Adds to a robot what its thinking part works with: a virtual keyboard, functions that run with
 * its steps or on the frame loop, and a reading of the cell it has reached.
 */
#include "legacy/gameengine/AIRobot.h"

#include "legacy/gameengine/AIInteractiveController.h"
#include "legacy/gameengine/GameEngine.h"
#include "legacy/gameengine/RobotView.h"

namespace fuselo::legacy {
namespace {

/// From the robot's middle to five pixels inside its trailing edge.
constexpr int PROBE_LAG = GameConfig::GRID_SIZE / 2 - 5;

// If a cell were 40 pixels wide, the lag would be 15. A robot walking right at 75 would then probe
// 75 + 20 - 15 = 80, the start of cell 2. With a step of 0 the middle is probed.
int probe(double position, int step) {
    return gridIndex(position + GameConfig::GRID_SIZE / 2.0 - step * PROBE_LAG);
}

}  // namespace

void AIRobot::initInteractiveController() {
    virtualKeyboard_ = game->make<AIInteractiveController>(this);
    interactiveController = virtualKeyboard_;
}

void AIRobot::robotEngine() {
    // Run before the base step, so that a key pressed here can already count in it.
    aiMoveArr_.runAll();
    AbstractRobot::robotEngine();
}

void AIRobot::clearEngineArr() {
    AbstractRobot::clearEngineArr();
    aiMoveArr_.clear();
}

void AIRobot::addAiFunc(const Handler& function) {
    if (!disposed_) {
        game->gameEngine->addAIEngineHandler(function);
    }
}

void AIRobot::deleAiFunc(const Handler& function) {
    if (game->gameEngine) {
        game->gameEngine->removeAIEngineHandler(function);
    }
}

int AIRobot::getXGrid(Direction direction) const {
    return probe(view->xPos(), getStep(direction).x);
}

int AIRobot::getYGrid(Direction direction) const {
    return probe(view->yPos(), getStep(direction).y);
}

}  // namespace fuselo::legacy
