/*
 * Throws a robot from a diving board to a cell ahead along an arc. The constructor does the whole
 * start: it takes the robot off the grid and out of the player's control, detaches its shadow to
 * slide separately, starts the flight and books land() for the moment it ends. land() undoes these
 * steps, but gives a dead or disposed robot nothing back except its shadow.
 */
#include "engine/maps/platform/BoardFlight.h"

#include "engine/gameEngine/Effects.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotController.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/match/MatchScreens.h"
#include "engine/match/S_GameController.h"
#include "foundation/tool/SpriteProxy.h"
#include "platform/skeleton/Armature.h"

namespace fuselo {

namespace {

/// In pixels a second, each second.
constexpr double GRAVITY = 800;

/// Where a figure's shadow bone stands, and how much of the way the shadow makes.
constexpr Point SHADOW_OFFSET{-18, 20};
constexpr double SHADOW_SHARE = 0.9;

}  // namespace

BoardFlight::BoardFlight(S_AbstractRobot* robot, Cell board, Direction direction, int cells)
    : robot_(robot), target_(board + getStep(direction) * cells) {
    takeOff(board, direction);
    const Point way = cornerOf(target_) - cornerOf(board);
    leaveShadow(way);
    robot_->game->view->addDisplay(robot_->view->outermostDisplay());

    using View = S_RobotView;
    // The upward start speed is chosen so that gravity brings the figure down exactly at the
    // target: the fall of GRAVITY * SECONDS² / 2 cancels the extra term. On a level flight it
    // starts at -400 pixels a second and peaks 100 pixels up after half a second.
    flight_ = Tween(robot_->view, SECONDS)
                  .physics(Accessor::of<View>("xPos", &View::xPos, &View::setXPos), way.x / SECONDS)
                  .physics(Accessor::of<View>("yPos", &View::yPos, &View::setYPos),
                           way.y / SECONDS - GRAVITY * SECONDS / 2, GRAVITY)
                  .start();
    matchJuggler().delayCall({this, &BoardFlight::land}, SECONDS);
}

void BoardFlight::takeOff(Cell board, Direction direction) {
    robot_->controller->finishRideAction();
    robot_->cancelWalk();
    robot_->view->setPosition(cornerOf(board));
    // A bubble catches only robots in the state NORMAL, so this also keeps it from taking one in
    // flight.
    robot_->setState(RobotState::TRAPPED);
    robot_->controller->freeze();
    robot_->view->removeFromMap();
    robot_->view->robotTurn(direction);
}

void BoardFlight::leaveShadow(Point way) {
    const S_RobotView& view = *robot_->view;
    // A riding robot's shadow belongs to the ride. The owner is remembered, so the shadow returns
    // to the same armature even if the view shows another by then.
    shadowOwner_ = view.currentRideArmature() ? view.currentRideArmature() : view.currentArmature();
    Bone* bone = shadowOwner_->getBone("shadow");
    // Without a shadow to take, shadow_ stays null and returnShadow() does nothing.
    if (!bone || !bone->display()) {
        return;
    }
    shadow_ = bone->display();
    bone->setDisplay(nullptr);

    const DisplayObject& figure = *shadowOwner_->display();
    shadow_->setScaleX(figure.scaleX());
    // The offset is mirrored with the figure: at a scale of -1 the shadow stands 18 pixels to the
    // right instead of the left.
    shadow_->setPosition(figure.x() + SHADOW_OFFSET.x * figure.scaleX(),
                         figure.y() + SHADOW_OFFSET.y);
    robot_->game->view->addDisplay(shadow_);
    Tween(shadow_, SECONDS)
        .physics(Accessor::x(), way.x * SHADOW_SHARE / SECONDS)
        .physics(Accessor::y(), way.y * SHADOW_SHARE / SECONDS)
        .start();
}

void BoardFlight::returnShadow() {
    if (shadow_) {
        // Its tween must stop first, or it could go on moving the shadow inside the armature.
        tweens().killTweensOf(shadow_.get());
        shadowOwner_->getBone("shadow")->setDisplay(shadow_);
    }
}

void BoardFlight::land() {
    flight_.kill();
    // Comes before the check for death, so that the armature is whole again in either case.
    returnShadow();
    S_RobotView& view = *robot_->view;
    if (robot_->isDisposed() || robot_->isDead()) {
        return;
    }
    // Sets the exact cell before addToMap(), whatever the last tween step left.
    view.setPosition(cornerOf(target_));
    robot_->game->view->floorContainer()->addChild(view.outermostDisplay());
    robot_->stopWalk();
    view.addToMap();
    view.normalStop();
    robot_->setState(RobotState::NORMAL);
    robot_->controller->release();
}

}  // namespace fuselo
