/*
 * Keeps a robot sliding for as long as it stands on one ice cell. The constructor sets `isOnIce`
 * and joins the chain, and each `execute` turns the picture and walks the robot on at 0.6 of a
 * step. `release` clears the flag and turns the picture back, however the command ends.
 */
#include "engine/commands/S_IceSlideCommand.h"

#include "engine/gameEngine/Effects.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotController.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "foundation/robot/CommandChain.h"
#include "platform/core/Chance.h"

namespace fuselo {

namespace {

constexpr std::array SPIN_ORDER{Direction::UP, Direction::LEFT, Direction::DOWN, Direction::RIGHT};
constexpr double SLIDE_SHARE = 0.6;
constexpr double SOUND_CHANCE = 0.15;

}  // namespace

S_IceSlideCommand::S_IceSlideCommand(S_AbstractRobot* robot, Cell ice) : robot_(robot), ice_(ice) {
    robot_->model->isOnIce = true;
    robot_->inEnginerArr->addCommand(this);
}

void S_IceSlideCommand::execute() {
    const RobotModel& model = *robot_->model;
    const bool slides = model.state == RobotState::NORMAL || model.state == RobotState::INVINCIBLE;
    // Any state but these two, such as `FALL` or `DEAD`, ends the slide even on the ice.
    if (!slides || robot_->view->cell() != ice_) {
        dispose();
        return;
    }
    spin_ = (spin_ + 1) % static_cast<int>(SPIN_ORDER.size());
    robot_->view->updateRobotDisplay(SPIN_ORDER[spin_], false);
    // The push follows the model's direction and not the one the spin has just shown, or the robot
    // would go round in circles.
    robot_->controller->walk(model.robotDirect, SLIDE_SHARE);
    if (randomReal() < SOUND_CHANCE) {
        playSound("sound_slide");
    }
}

void S_IceSlideCommand::release() {
    robot_->view->updateRobotDisplay(robot_->model->robotDirect);
    robot_->model->isOnIce = false;
}

}  // namespace fuselo
