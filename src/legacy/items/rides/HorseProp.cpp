#include "legacy/items/rides/HorseProp.h"

#include "foundation/robot/CommandChain.h"
#include "foundation/robot/RobotModel.h"
#include "legacy/commands/AbstractCommand.h"
#include "legacy/commands/map/Glide.h"
#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/RobotController.h"
#include "legacy/gameengine/RobotView.h"
#include "legacy/maps/Map.h"
#include "platform/display/Clip.h"

namespace fuselo::legacy {

namespace {

constexpr int REST_FRAME = 15;
constexpr int HOP_FRAME = 19;

/// One hop. It moves the robot from the move slot; in the inner chain it only watches that slot,
/// so that the keys come back if something else, such as a new ride, takes it before the landing.
class HopCommand : public RobotCommand, public TwoStep {
public:
    HopCommand(AbstractRobot* robot, const Glide& glide) : RobotCommand(robot), glide_(glide) {}
    std::string_view name() const override { return "HopCommand"; }

    void init() override {
        robot_->controller->robotMoveStop();
        robot_->controller->robotBombStop();
        robot_->moveFunc = {this, &HopCommand::move};
        robot_->view->mc->gotoAndPlay(HOP_FRAME);
    }

    void execute() override {
        // Whoever has frozen the robot will also release it.
        if (robot_->moveFunc == Handler(robot_->controller, &RobotController::nullFuc)) {
            dispose();
        } else if (robot_->moveFunc != Handler(this, &HopCommand::move)) {
            land();
        }
    }

private:
    void move() {
        if (!chain()) {
            return;
        }
        // The landing is seen in the frame after the robot reached its aim.
        const Point position = robot_->view->position();
        if (glide_.hasArrived(position)) {
            robot_->view->setPosition(glide_.driftFrom(position));
            land();
        } else {
            robot_->view->setPosition(glide_.stepFrom(position));
        }
    }

    void land() {
        dispose();
        robot_->model->speed = {};
        robot_->view->mc->gotoAndStop(1);
        robot_->controller->robotBombStart();
        robot_->controller->robotMoveStart();
    }

    Glide glide_;
};

}  // namespace

void HorseProp::changeStage(AbstractRobot* robot) {
    mount(robot, {"_forg", "getFog", "Frog"});
    robot->controller->hitMove.hitHandleArr = {this, &HorseProp::hop};
    robot->controller->stopMcSurrogate = {this, &HorseProp::rest};
}

void HorseProp::hop(Cell blocked) {
    const RobotView& view = *robot_->view;
    const Cell step{signOf(robot_->model->speed.x), signOf(robot_->model->speed.y)};
    const Cell target = blocked + step;

    // A robot that is pushed against something has no run-up towards it.
    if (view.cell() + step != blocked || map->getTramcar(blocked)) {
        return;
    }
    if (Map::isOutOfScene(target) || map->getBox(target) || !map->getBomb(target).empty()) {
        return;
    }
    const bool across = step.x != 0;
    const Point toLane = cornerOf(view.cell()) - view.position();
    const Point speed{across ? step.x * robot_->speed() : signOf(toLane.x),
                      across ? signOf(toLane.y) : step.y * robot_->speed()};
    robot_->inEngineArr->addCommand(
        game->make<HopCommand>(robot_, Glide{cornerOf(target), speed, across}));
}

void HorseProp::rest() {
    if (Clip& figure = *robot_->view->mc; figure.currentFrame() == REST_FRAME) {
        figure.gotoAndStop(1);
    }
}

}  // namespace fuselo::legacy
