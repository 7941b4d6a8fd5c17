/*
 * Runs a bubble from the spout to its burst. After the glide, a handler called by the game engine
 * moves it on and tests its cell, until a box or the scene's edge bursts it or a robot is caught.
 * Catching is a pause in which the handler does nothing while the view plays its animation; the
 * view's callback then starts the holding phase. Both ends go through crush(), which takes the
 * handler off first.
 */
#include "engine/maps/platform/S_BubblePlatform.h"

#include <cmath>

#include "engine/gameEngine/Effects.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotController.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/maps/S_Map.h"
#include "engine/maps/platform/S_BubbleView.h"
#include "engine/match/S_GameController.h"
#include "platform/tween/Tween.h"

namespace fuselo {

namespace {

constexpr double GLIDE_SECONDS = 1;
constexpr Point DRIFT_OFFSET{0, 24};
constexpr double DRIFT_BOB_PIXELS = 5;
constexpr double HOLD_BOB_FRAMES = 20;
constexpr double HOLD_BOB_STEP = 0.3;

}  // namespace

void S_BubblePlatform::init() {
    using View = S_BubbleView;
    view = game->make<View>(game);
    view->born();
    view->setPosition(cornerOf(spout_));
    const Point start = cornerOf(gridCell()) + DRIFT_OFFSET;
    // Moves the view through its setters, so its cell follows along. The handler is added only on
    // completion, so nothing is caught during the glide.
    Tween(view, GLIDE_SECONDS)
        .to(Accessor::of<View>("xPos", &View::xPos, &View::setXPos), start.x)
        .to(Accessor::of<View>("yPos", &View::yPos, &View::setYPos), start.y)
        .onComplete({this, &S_BubblePlatform::runEngine})
        .start();
    playSound("sound_bubble");
}

void S_BubblePlatform::runEngine() {
    view->displayShadowAndAddToFloor();
    game->gameEngine->addEngineHandler({this, &S_BubblePlatform::bubbleEngine});
}

void S_BubblePlatform::bubbleEngine() {
    if (phase_ == Phase::Drifting) {
        bubbleMove();
    } else if (phase_ == Phase::Holding) {
        trapEngine();
    }
}

void S_BubblePlatform::bubbleMove() {
    const Cell cell = view->cell();
    // Robots are looked for before boxes, and only one is caught. Those already trapped are passed
    // over.
    for (S_AbstractRobot* robot : map->getRobot(cell)) {
        if (robot->model->state == RobotState::NORMAL) {
            trap(robot);
            return;
        }
    }
    if (map->getBox(cell) || S_Map::isOutOfScene(cell)) {
        crush();
        return;
    }
    view->setPosition(view->position() + toPoint(getStep(direction_)) * PIXELS_PER_FRAME);
    float_ += floatInc_;
    if (std::abs(float_) >= DRIFT_BOB_PIXELS) {
        // Points the step back towards zero instead of just flipping it, so it can't get stuck
        // beyond the limit. From 0 with a step of -0.2, the turn comes after about 25 frames.
        floatInc_ = std::copysign(floatInc_, -float_);
    }
    view->bubbleFloat(float_);
}

void S_BubblePlatform::trap(S_AbstractRobot* robot) {
    phase_ = Phase::Catching;
    trappedRobot_ = robot;
    robot->controller->finishRideAction();
    // Taken off its cell while the robot's own view still gives the right one.
    map->deleRobot(robot->view->cell(), robot);
    robot->setState(RobotState::TRAPPED);
    robot->controller->freeze();
    view->addRobot(robot, {this, &S_BubblePlatform::startRotation});
    playSound("sound_trappedIn");
}

void S_BubblePlatform::startRotation() {
    phase_ = Phase::Holding;
    // From here float_ counts frames. Starting halfway, at 10, makes the first rise last 10 frames
    // and later sweeps 21, so the bobbing stays around the starting height.
    float_ = HOLD_BOB_FRAMES / 2;
    floatInc_ = -HOLD_BOB_STEP;
}

void S_BubblePlatform::trapEngine() {
    // Holds for 119 frames and releases on the 120th.
    if (++heldFrames_ < TOTAL_TRAP_TIME) {
        if (++float_ > HOLD_BOB_FRAMES) {
            float_ = 0;
            floatInc_ = -floatInc_;
        }
        view->robotFloat(floatInc_);
        return;
    }
    // Bursting first gives the figure back to the floor; only then is a living robot placed on the
    // bubble's cell and freed.
    crush();
    S_AbstractRobot& robot = *trappedRobot_;
    if (!robot.isDisposed() && !robot.isDead()) {
        robot.view->setPosition(cornerOf(view->cell()));
        robot.setState(RobotState::NORMAL);
        robot.controller->release();
        robot.updateRobotPosition();
    }
}

void S_BubblePlatform::crush() {
    game->gameEngine->removeEngine({this, &S_BubblePlatform::bubbleEngine});
    playSound("sound_bubbleCrack");
    view->crush();
}

void S_BubblePlatform::dispose() {
    game->gameEngine->removeEngine({this, &S_BubblePlatform::bubbleEngine});
    // Also stops an unfinished glide, which would otherwise call runEngine() on a disposed bubble.
    tweens().killTweensOf(view);
    view->dispose();
}

}  // namespace fuselo
