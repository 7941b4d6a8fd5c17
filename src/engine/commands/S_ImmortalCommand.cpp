/*
 * Makes a robot invincible for a fixed number of frames and blinks its clip meanwhile, then
 * restores full opacity.
 */
#include "engine/commands/S_ImmortalCommand.h"

#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "foundation/RootConstants.h"
#include "foundation/robot/CommandChain.h"
#include "platform/display/Container.h"

namespace fuselo {

namespace {

constexpr int IMMUNITY_FRAMES = 2 * RootConstants::GAME_FRAMERATE;
constexpr double FAINTEST = 0.2;

}  // namespace

S_ImmortalCommand::S_ImmortalCommand(S_AbstractRobot* robot) : robot_(robot) {
    robot_->setState(RobotState::INVINCIBLE);
    robot_->inEnginerArr->addCommand(this);
}

void S_ImmortalCommand::execute() {
    if (++frames_ >= IMMUNITY_FRAMES) {
        dispose();
        // If the view still reports an `invincibility`, the state is left alone, so that this
        // shorter protection does not end the other.
        if (!robot_->view->invincibility()) {
            robot_->setState(RobotState::NORMAL);
        }
        showOpacity(1);
        return;
    }
    opacity_ += opacityStep_;
    if (opacity_ >= 1 || opacity_ <= FAINTEST) {
        // At either limit the step turns round and the last change is taken back, so the opacity
        // shown stays between 0.2 and 1.
        opacityStep_ = -opacityStep_;
        opacity_ += opacityStep_;
    }
    showOpacity(opacity_);
}

void S_ImmortalCommand::showOpacity(double opacity) {
    if (const auto clip = robot_->view->currentClip()) {
        clip->setAlpha(opacity);
    }
}

}  // namespace fuselo
