/*
 * Plays a robot's fall into a hole and then kills it. The constructor freezes the robot, puts it
 * in the `FALL` state, joins its command chain and lines it up with the cell; `execute` then
 * advances the scale, the sinking and the spin by one step a call. Once the scale has run out,
 * `drown` shows the splash, ends the command and hands over to the death command.
 */
#include "engine/commands/S_DropKillCommand.h"

#include "engine/commands/S_RobotDeadCommand.h"
#include "engine/gameEngine/Effects.h"
#include "engine/gameEngine/GridGeometry.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotController.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/match/S_GameController.h"
#include "foundation/robot/CommandChain.h"
#include "foundation/tool/SpriteProxy.h"

namespace fuselo {

namespace {

constexpr std::array SPIN_ORDER{Direction::UP, Direction::RIGHT, Direction::DOWN, Direction::LEFT};
constexpr int SPIN_PERIOD_FRAMES = 7;
constexpr double LARGEST_SCALE = 1.5;
constexpr double SMALLEST_SCALE = 0.1;
constexpr double SHRINK_STEP = -0.05;
constexpr double SINK_SPEED = 1.5;
constexpr Point SPLASH_OFFSET{0, 12};

}  // namespace

S_DropKillCommand::S_DropKillCommand(S_AbstractRobot* robot, Handler callback)
    : robot_(robot), callback_(std::move(callback)), hole_(robot->view->cell()) {
    robot_->controller->freeze();
    robot_->setState(RobotState::FALL);
    robot_->inEnginerArr->addCommand(this);
    robot_->view->setPosition(cornerOf(hole_));
}

void S_DropKillCommand::execute() {
    if (scale_ <= SMALLEST_SCALE) {
        drown();
        return;
    }
    S_RobotView& view = *robot_->view;
    // The scale grows by 0.08 to 1.56 in 7 calls, then loses 0.05 a call and reaches 0.06 after 30
    // more; the next call drowns the robot. It sinks only below scale 1, in the last 19 steps, by
    // 28.5 in all.
    scale_ += scaleStep_;
    if (scale_ > LARGEST_SCALE) {
        scaleStep_ = SHRINK_STEP;
    } else if (scale_ < 1) {
        view.setYPos(view.yPos() + SINK_SPEED);
    }

    counter_ = (counter_ + 1) % SPIN_PERIOD_FRAMES;
    // The counter runs from 0 to 6, so its even values give the indices 0 to 3 and never go past
    // the array.
    if (counter_ % 2 == 0) {
        view.updateRobotDisplay(SPIN_ORDER[counter_ / 2], false);
    }
    const auto picture = view.outermostDisplay();
    // A mirrored picture has a negative x scale, and copying the sign keeps it mirrored.
    picture->setScaleX(std::copysign(scale_, picture->scaleX()));
    picture->setScaleY(scale_);
}

void S_DropKillCommand::drown() {
    S_GameController* game = robot_->game;
    const auto splash = startClip("dropwater");
    // The view has sunk by now, so the splash is placed by the remembered cell.
    splash->setPosition(cornerOf(hole_) + SPLASH_OFFSET);
    game->view->floorContainer()->addChild(splash);
    playOnce(splash, callback_);

    dispose();
    game->make<S_RobotDeadCommand>(robot_, false)->execute();
}

void S_DropKillCommand::release() {
    robot_->view->reverseSize();
}

}  // namespace fuselo
