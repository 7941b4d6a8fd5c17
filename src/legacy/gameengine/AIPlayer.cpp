/*
 * Ties the life of a computer robot to that of the controller that thinks for it. Adding or
 * restarting a robot does the base work first and then builds and starts a controller. Death stops
 * that controller, revival starts the same one again, and deletion disposes it.
 */
#include "legacy/gameengine/AIPlayer.h"

#include "foundation/Trace.h"
#include "legacy/gameengine/AIRobot.h"
#include "legacy/gameengine/RobotView.h"
#include "legacy/gameengine/ai/AIControl.h"
#include "legacy/gameengine/ai/AIFactory.h"
#include "platform/core/Error.h"

namespace fuselo::legacy {

AIPlayer::AIPlayer(Game* game, int clothId, std::string aiID, int hatId)
    : AbstractPlayer(game, clothId, hatId), aiID(std::move(aiID)) {}

AbstractRobot* AIPlayer::addRobotObj() {
    auto* robot = game_->make<AIRobot>(game_, robotID(), this, clothId, hatId);
    robot->view->setPosition(cornerOf(robotPos()));
    robot->areasManager = robot->areas();
    return robot;
}

AIRobot* AIPlayer::aiRobot() const {
    return static_cast<AIRobot*>(robot());
}

void AIPlayer::startAI() {
    try {
        // If the creation throws, the member keeps its former value, which is null for a first
        // robot; hence the null tests in the other methods. If only the start throws, the
        // controller stays, and robotRelive starts it again.
        fsmAIController = AIFactory::createAIController(this, aiID);
        fsmAIController->start();
    } catch (const Error& error) {
        // A bad profile costs the robot its wits, not the player the match.
        Trace(std::string(error.what()));
    }
}

void AIPlayer::addRobot(int robotID, Cell robotPos, int uiId) {
    AbstractPlayer::addRobot(robotID, robotPos, uiId);
    startAI();

    // The profile has changed the robot's numbers.
    updateUI();
}

void AIPlayer::reStartRobot() {
    AbstractPlayer::reStartRobot();
    startAI();
}

void AIPlayer::robotDead() {
    AbstractPlayer::robotDead();
    if (fsmAIController) {
        fsmAIController->stop();
    }
}

void AIPlayer::robotRelive() {
    AbstractPlayer::robotRelive();
    if (fsmAIController) {
        fsmAIController->start();
    }
}

void AIPlayer::deleteRobot() {
    // The member is emptied before the controller is disposed, and the controller goes before the
    // base class deletes the robot.
    if (IAIControl* controller = std::exchange(fsmAIController, nullptr)) {
        controller->dispose();
    }
    AbstractPlayer::deleteRobot();
}

}  // namespace fuselo::legacy
