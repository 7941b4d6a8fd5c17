/*
 * Holds commands that act on the robot's cell and commands that time a condition. The fire and
 * item commands look up the robot's cell on the map when run. The immunity and stop commands
 * change the robot in their constructors, count their runs in execute(), then undo the change and
 * leave the chain.
 */
#include "legacy/commands/robot/RobotCommands.h"

#include "foundation/robot/RobotModel.h"
#include "legacy/commands/robot/TryToKillCommand.h"
#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/RobotController.h"
#include "legacy/gameengine/RobotView.h"
#include "legacy/items/AbstractItem.h"
#include "legacy/maps/Map.h"
#include "platform/display/Container.h"
#include "widgets/SoundManger.h"

namespace fuselo::legacy {

namespace {

constexpr int FLASH_FRAMES = 4;
constexpr double FLASH_BRIGHTNESS = 50;

}  // namespace

void GetFireCommand::execute() {
    if (robot_->map()->getFire(robot_->view->cell())) {
        // The command lives on the stack for this one call, so nothing may keep a pointer to it
        // afterwards.
        TryToKillCommand(robot_).execute();
    }
}

void GetItemCommand::execute() {
    AbstractItem* item = robot_->map()->getProp(robot_->view->cell());
    if (!item || isRobotDead() || !item->canEated(robot_)) {
        return;
    }
    item->changeStage(robot_);
    item->eatProp();
    robot_->game->soundManager().createSound("eatProp");
}

InvincibilityCommand::InvincibilityCommand(AbstractRobot* robot, int totalFrames)
    : RobotCommand(robot), totalFrames_(totalFrames) {
    robot->model->state = RobotState::INVINCIBLE;
}

void InvincibilityCommand::execute() {
    if (timeCount_ > totalFrames_) {
        // A robot that died meanwhile stays DEAD, yet its brightness is still put back and the
        // command still leaves the chain.
        if (!isRobotDead()) {
            robot_->model->state = RobotState::NORMAL;
        }
        setBrightness(0);
        dispose();
    } else if (++timeCount_ % FLASH_FRAMES == 0) {
        brightened_ = !brightened_;
        shiftBrightness(brightened_ ? FLASH_BRIGHTNESS : -FLASH_BRIGHTNESS);
    }
}

void InvincibilityCommand::setBrightness(double offset) {
    Container& figure = *robot_->view->container();
    ColorTransform color = figure.colorTransform();
    // Sets the offsets outright, which also wipes out any shift left by a replaced command;
    // shiftBrightness() adds to what it finds.
    color.redOffset = color.greenOffset = color.blueOffset = offset;
    figure.setColorTransform(color);
}

void InvincibilityCommand::shiftBrightness(double change) {
    Container& figure = *robot_->view->container();
    ColorTransform color = figure.colorTransform();
    color.redOffset += change;
    color.greenOffset += change;
    color.blueOffset += change;
    figure.setColorTransform(color);
}

RobotStopCommand::RobotStopCommand(AbstractRobot* robot, int totalFrames)
    : RobotCommand(robot), totalFrames_(totalFrames) {
    robot->controller->robotBombStop();
    robot->controller->robotMoveStop();
}

void RobotStopCommand::execute() {
    // The count comes first in the test, so it advances for a dead robot too, but such a robot
    // never gets walking and bombs back here.
    if (timeCount_++ <= totalFrames_ || isRobotDead()) {
        return;
    }
    robot_->controller->robotBombStart();
    robot_->controller->robotMoveStart();
    dispose();
}

}  // namespace fuselo::legacy
