#include "engine/commands/S_RobotStunCommand.h"

#include "engine/gameEngine/Effects.h"
#include "engine/gameEngine/GridGeometry.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotController.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/match/S_GameController.h"
#include "foundation/RootConstants.h"
#include "foundation/robot/CommandChain.h"
#include "platform/skeleton/Armature.h"

namespace fuselo {

namespace {

constexpr int STUN_TIME = 5 * RootConstants::GAME_FRAMERATE;
constexpr Point HEAD_POINT{10, 0};
constexpr double STARS_ABOVE_HEAD = 20;

}  // namespace

S_RobotStunCommand::S_RobotStunCommand(S_AbstractRobot* robot) : robot_(robot) {
    if (robot_->isDead() || robot_->isDisposed()) {
        return;
    }
    robot_->setState(RobotState::STUN);
    robot_->controller->freeze();
    robot_->view->normalStop();

    // An earlier stun is removed, not just replaced, so that its stars go with it.
    robot_->inEnginerArr->removeCommand(this);
    robot_->inEnginerArr->addCommand(this);
    showStars();
}

void S_RobotStunCommand::showStars() {
    stars_ = startClip("stun_animation", 1);
    placeStars();
    robot_->game->view->addDisplay(stars_);
}

void S_RobotStunCommand::placeStars() {
    const auto& figure = robot_->view->currentArmature();
    if (!figure) {
        return;
    }
    const DisplayObject& head = *figure->getBone("head")->display();
    const Point above = pointIn(*robot_->game->view->viewContainer(), head, HEAD_POINT);
    stars_->setPosition(robot_->view->xPos() + HALF_CELL, above.y - STARS_ABOVE_HEAD);
}

void S_RobotStunCommand::execute() {
    // The robot stands still, but whatever moves it meanwhile takes the stars along.
    placeStars();
    if (++frames_ >= STUN_TIME) {
        // Only the stun's own state ends here. An immunity, a wreck, a trap, a fall or a death
        // that came meanwhile is left to whatever set it, and the robot gets its input back only
        // when nothing of the kind still holds it.
        if (robot_->model->state == RobotState::STUN) {
            robot_->setState(RobotState::NORMAL);
        }
        dispose();
        robot_->controller->release();
    }
}

void S_RobotStunCommand::release() {
    removeClip(stars_);
}

}  // namespace fuselo
