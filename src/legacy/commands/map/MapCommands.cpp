/*
 * Moves robots by means of the arena's tiles and devices. Carries and water slides put a member
 * function into the robot's moveFunc slot, which then shifts the view until resetRobot() hands the
 * slot back to moveStop. Portals work by a countdown instead: SendRobotCommand lands the robot and
 * queues CheckRobotInPortalCommand, which clears curOrgan later. Check points and black holes are
 * plain tests of the robot's cell.
 */
#include "legacy/commands/map/MapCommands.h"

#include <algorithm>
#include <utility>

#include "foundation/RootConstants.h"
#include "foundation/robot/CommandChain.h"
#include "foundation/robot/RobotModel.h"
#include "legacy/commands/robot/DeathCommands.h"
#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/RobotController.h"
#include "legacy/gameengine/RobotView.h"
#include "legacy/items/rides/SpeedModeRides.h"
#include "legacy/maps/Map.h"
#include "legacy/maps/platform/CheckPoint.h"
#include "legacy/maps/platform/Portal.h"
#include "legacy/maps/platform/WaterSlide.h"
#include "platform/display/Clip.h"

namespace fuselo::legacy {

namespace {

// The corner of the last cell is the furthest position a carried robot may reach; zero is the
// limit on the other side.
constexpr Point LAST_CORNER = cornerOf({GameConfig::MAP_WIDTH - 1, GameConfig::MAP_HEIGHT - 1});

/// Sets a carried robot down. That also ends an immunity.
void resetRobot(AbstractRobot& robot) {
    robot.controller->robotMoveStart();
    robot.moveFunc = {robot.controller, &RobotController::moveStop};
    robot.model->state = RobotState::NORMAL;
    robot.view->resetRobotMc();
}

const AbstractPlatForm* tileUnder(const AbstractRobot& robot) {
    return robot.map()->getPlatForm(robot.view->cell());
}

}  // namespace

void CarryCommand::carry(Direction direction, double speed) {
    if (isRobotDead()) {
        return;
    }
    direction_ = direction;
    speed_ = speed;
    robot_->moveFunc = {this, &CarryCommand::moveFuc};
}

void CarryCommand::moveFuc() {
    const Cell step = getStep(direction_);
    if (step == Cell{}) {
        return;
    }
    RobotView& view = *robot_->view;
    // One frame adds speed_ pixels along the step: from x 100, a step of 1 at speed 8 wants 108.
    // If the last corner were at 104, reached would differ from wanted and the trip would end
    // there.
    const Point wanted = wholePixels(robot_->view->position()) + toPoint(step) * speed_;
    const Point reached{std::clamp(wanted.x, 0.0, LAST_CORNER.x),
                        std::clamp(wanted.y, 0.0, LAST_CORNER.y)};
    view.setPosition(reached);

    const Cell cell = view.cell();
    // An obstacle is looked for just once per cell, in the frame in which the robot enters it.
    const bool isNewCell = std::exchange(testedCell_, cell) != cell;
    if (isNewCell && !robot_->controller->hitMove.fixedHitTest(cell)) {
        endTrip();
        // Puts the robot back on the cell before the obstacle, along the travel axis alone:
        // blocked on entering column 5, it returns to the corner of column 4 and keeps its y. The
        // step was read beforehand, as endTrip() clears direction_.
        const Point before = cornerOf(cell - step);
        view.setPosition(step.x != 0 ? Point{before.x, reached.y} : Point{reached.x, before.y});
    } else if (reached != wanted) {
        endTrip();
    }
}

void CarryCommand::endTrip() {
    // With the flag still up, the next execute() would call carry() and start the trip again.
    lowerFlag();
    direction_ = Direction::NONE;
    testedCell_ = {};
    resetRobot(*robot_);
}

void PushRobotCommand::execute() {
    if (robot_->model->hitHand) {
        carry(robot_->model->pushDirect, robot_->model->pushSpeed);
    }
}

void PushRobotCommand::lowerFlag() {
    robot_->model->hitHand = false;
}

void SlideTableCommand::execute() {
    if (robot_->model->hitSlideTable) {
        carry(robot_->model->slideDirect, robot_->model->slideSpeed);
    }
}

void SlideTableCommand::lowerFlag() {
    robot_->model->hitSlideTable = false;
}

void SpeedBannerCommand::execute() {
    for (const CheckPoint* trigger : robot_->map()->checkPoint) {
        if (trigger->cell() != robot_->view->cell()) {
            continue;
        }
        // The points that get the hit are those listed by the trigger, which need not include the
        // trigger itself.
        for (CheckPoint* point : trigger->checkPointArr) {
            point->hit(robot_->model->robotID);
        }
    }
}

SendRobotCommand::SendRobotCommand(AbstractRobot* robot, Cell target, int totalFrames)
    : RobotCommand(robot), target_(target), totalFrame_(totalFrames) {
    robot->model->state = RobotState::INVINCIBLE;
}

void SendRobotCommand::execute() {
    if (isRobotDead()) {
        return;
    }
    RobotView& view = *robot_->view;
    if (++frameCount_ < totalFrame_) {
        // The fade runs against the frame rate, not totalFrame_. At 30 frames a second the tenth
        // run gives 1 - 10/30, about 0.67; the cast keeps this from being an integer division.
        view.mc->setAlpha(1 - static_cast<double>(frameCount_) / RootConstants::GAME_FRAMERATE);
        return;
    }
    robot_->controller->robotMoveStart();
    robot_->controller->robotBombStart();
    robot_->model->state = RobotState::NORMAL;
    view.mc->setAlpha(1);
    view.setPosition(cornerOf(target_));
    // The next line still reads robot_, so leaving the chain must not destroy this command.
    dispose();
    robot_->inEngineArr->addCommand(robot_->game->make<CheckRobotInPortalCommand>(robot_));
}

void CheckRobotInPortalCommand::execute() {
    if (!isA<Portal>(tileUnder(*robot_))) {
        robot_->curOrgan = nullptr;
        dispose();
    }
}

void BlackHoleCommand::execute() {
    // Asking for NORMAL lets an immune robot cross the hole and keeps a dead one from being
    // dropped again.
    if (robot_->model->state == RobotState::NORMAL && isA<BlackHole>(tileUnder(*robot_))) {
        robot_->game->make<RobotFallCommand>(robot_)->execute();
    }
}

void WaterSlideCommand::execute() {
    if (isRobotDead()) {
        return;
    }
    const auto* slide = dynamic_cast<const WaterSlide*>(tileUnder(*robot_));
    // A robot that is off the slides, or rides a hovercraft, is never swept. The boost is on just
    // while the slide runs the way the robot faces.
    if (!slide || robot_->model->vehicle == HooverCraftInSpeedMode::VEHICLE) {
        setBoost(slide && slide->direction() == robot_->model->robotDirect);
        return;
    }
    const WaterSlide::Jump sweep = slide->robotJump(robot_);
    glide_ = {cornerOf(sweep.target), sweep.velocity, sweep.axis == WaterSlide::Axis::X};
    robot_->controller->robotMoveStop();
    robot_->fallDirection = getOpposite(slide->direction());
    robot_->moveFunc = {this, &WaterSlideCommand::jump};
}

void WaterSlideCommand::setBoost(bool on) {
    RobotModel& model = *robot_->model;
    // The speed changes only when the flag flips, so repeated calls do not add up: a velocity of 4
    // becomes 5 on the first frame of boost, stays 5, and returns to 4 when it ends.
    if (std::exchange(model.inWaterSlide, on) != on) {
        const double change = on ? 1 : -1;
        model.velocity += change;
        model.robotVelocity += change;
    }
}

void WaterSlideCommand::jump() {
    // The death test must come before resetRobot(), which would write NORMAL over DEAD.
    if (!glide_ || isRobotDead()) {
        return;
    }
    const Point position = wholePixels(robot_->view->position());
    // Landing takes one call more than the travel. With the aim at x 120 and a speed of 5, a robot
    // at 113 moves to 118, then to exactly 120, and the call after that sets it down.
    if (glide_->distanceFrom(position) < 1) {
        glide_.reset();
        resetRobot(*robot_);
    } else {
        robot_->view->setPosition(glide_->stepFrom(position));
    }
}

}  // namespace fuselo::legacy
