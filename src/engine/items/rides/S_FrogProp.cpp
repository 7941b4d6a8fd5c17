/*
 * Carries the rider over an obstacle to the cell behind it. A collision fixes the target and
 * starts the jump animation, hopStep then moves the view towards the target, and land returns the
 * picture to the floor and frees the rider. If the hop is cut short, a living rider is put on the
 * target first.
 */
#include "engine/items/rides/S_FrogProp.h"

#include "engine/gameEngine/GridGeometry.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotController.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/maps/S_Map.h"
#include "engine/match/S_GameController.h"
#include "foundation/tool/SpriteProxy.h"

namespace fuselo {

namespace {

/// Of the rider's top speed.
constexpr double HOP_SPEED_SHARE = 0.8;

int signOf(double value) {
    return (value > 0) - (value < 0);
}

}  // namespace

void S_FrogProp::runInto(Cell cell) {
    const Cell step{signOf(rider_->model->speed.x), signOf(rider_->model->speed.y)};
    // Running up into cell (3, 5) with speed (0, -4) gives the step (0, -1) and the landing cell
    // (3, 4).
    const Cell behind = cell + step;
    if (jump_.isRunning() || getDir(step) == Direction::NONE || S_Map::isOutOfScene(behind) ||
        map->getBox(behind) || !map->getBomb(behind).empty()) {
        return;
    }
    S_RobotView& view = *rider_->view;
    // Only the coordinate along the run changes; the other keeps the rider's present position.
    target_ = step.x != 0 ? Point{cornerOf(behind).x, view.yPos()}
                          : Point{view.xPos(), cornerOf(behind).y};
    hopSpeed_ = HOP_SPEED_SHARE * rider_->speed();

    rider_->controller->freeze();
    rider_->controller->rideAction = {this, &S_FrogProp::cutShort};
    rider_->moveFunc = {this, &S_FrogProp::hopStep};
    rider_->setState(RobotState::TRAPPED);
    game->view->addDisplay(view.outermostDisplay());
    jump_.start(view.currentRideArmature(), "jump", {this, &S_FrogProp::land});
}

void S_FrogProp::hopStep() {
    if (!jump_.isRunning()) {
        return;
    }
    S_RobotView& view = *rider_->view;
    const Point way = target_ - view.position();
    // With 10 to go and a hop speed of 4, the distance falls to 6, then 2, and the next step sets
    // the target exactly. A distance of zero also takes the other branch, so it is never a
    // divisor.
    if (way.length() > hopSpeed_) {
        view.setPosition(view.position() + way * (hopSpeed_ / way.length()));
    } else {
        view.setPosition(target_);
        rider_->model->speed = {};
    }
}

// The rider must not be left inside what it was hopping over.
void S_FrogProp::cutShort() {
    if (!rider_->isDead()) {
        rider_->view->setPosition(target_);
    }
    jump_.finish();
}

void S_FrogProp::land() {
    // Undoes the move to the upper display that runInto made for the hop.
    if (const auto picture = rider_->view->outermostDisplay()) {
        game->view->floorContainer()->addChild(picture);
    }
    releaseRider();
}

}  // namespace fuselo
