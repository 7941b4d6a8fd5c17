/*
 * Settles a lethal hit by what the robot has at that moment: a ride, else a shield, else its life.
 * Losing a ride takes time, so it becomes a command in the robot's inner chain, which stops
 * walking and bombing, runs the wreck clip by a tween and gives control back when the tween
 * completes. The other two branches do their work within the call. Losing a ride or a shield leads
 * to an invincibility command in that same chain.
 */
#include "legacy/commands/robot/TryToKillCommand.h"

#include "foundation/robot/CommandChain.h"
#include "foundation/robot/PickUp.h"
#include "foundation/robot/RobotModel.h"
#include "legacy/commands/robot/DeathCommands.h"
#include "legacy/commands/robot/RobotCommands.h"
#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/RobotController.h"
#include "legacy/gameengine/RobotView.h"
#include "platform/display/Clip.h"
#include "platform/tween/Tween.h"
#include "widgets/SoundManger.h"

namespace fuselo::legacy {

namespace {

constexpr double WRECK_SECONDS = 1;

void makeInvincible(AbstractRobot* robot) {
    robot->inEngineArr->addCommand(robot->game->make<InvincibilityCommand>(robot));
}

/// Plays the wreck of a ride on real time, and then sets the robot on its feet. It sits in the
/// inner chain only in order to end with the robot.
class WreckRideCommand : public RobotCommand, public TwoStep {
public:
    using RobotCommand::RobotCommand;
    std::string_view name() const override { return "WreckRideCommand"; }

    void init() override {
        robot_->controller->robotMoveStop();
        robot_->controller->robotBombStop();
        robot_->model->velocity = robot_->model->robotVelocity;
        // While this state lasts, TryToKillCommand::execute returns at its first test, so a
        // further hit during the wreck has no effect.
        robot_->model->state = RobotState::VEHICLE_DESTROY;

        ride_ = robot_->view->mc;
        // A clip without this label stays on its present frame, and the tween runs from there to
        // the last one.
        if (ride_->hasLabel("dead")) {
            ride_->gotoAndStop("dead");
        }
        wreck_ = Tween(ride_, WRECK_SECONDS)
                     .to(Accessor::frame(), ride_->totalFrames())
                     .ease(Ease::Linear)
                     .onComplete({this, &WreckRideCommand::dismount})
                     .start();
    }

    void dispose() override {
        // The command can end before the second is over, and dismount must not be called after
        // that.
        wreck_.kill();
        ride_ = nullptr;
        RobotCommand::dispose();
    }

private:
    void dismount() {
        dispose();
        // The robot may have died in some other way during the wreck. Walking and bombing then
        // stay stopped, and it gets no invincibility.
        if (isRobotDead()) {
            return;
        }
        robot_->controller->robotMoveStart();
        robot_->controller->robotBombStart();
        robot_->controller->resetStage();
        makeInvincible(robot_);
    }

    /// Held, since the tween would end with the clip if the view rebuilt its figure.
    Ref<Clip> ride_;
    TweenHandle wreck_;
};

}  // namespace

void TryToKillCommand::execute() {
    const RobotModel& model = *robot_->model;
    if (model.state != RobotState::NORMAL || !robot_->player || !robot_->inEngineArr) {
        return;
    }
    Game& game = *robot_->game;
    if (model.isRiding()) {
        robot_->inEngineArr->addCommand(game.make<WreckRideCommand>(robot_));
    } else if (model.shieldObj) {
        game.soundManager().createSound("useNombril");
        model.shieldObj->addUseNum();
        makeInvincible(robot_);
    } else {
        robot_->moveFunc = {robot_->controller, &RobotController::nullFuc};
        game.make<RobotDeadCommand>(robot_)->execute();
    }
}

}  // namespace fuselo::legacy
