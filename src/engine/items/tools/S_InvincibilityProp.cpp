/*
 * Protects a robot in two stages. The robot becomes invincible at once while a start clip follows
 * it, and when the clip ends takeEffect records the item on the model and creates the command for
 * the second stage. Disposal undoes whichever stage has been reached.
 */
#include "engine/items/tools/S_InvincibilityProp.h"

#include "engine/commands/S_InvincibilityCommand.h"
#include "engine/gameEngine/Effects.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/match/S_GameController.h"
#include "foundation/tool/SpriteProxy.h"

namespace fuselo {

namespace {

constexpr Point START_CLIP_OFFSET{0, 5};

}  // namespace

void S_InvincibilityProp::changeStage(S_AbstractRobot* robot) {
    if (robot->isDead()) {
        return;
    }
    robot_ = robot;
    robot_->setState(RobotState::INVINCIBLE);
    startClip_ = startClip("invincibityPlay");
    startClip_->setCurrentFrame(1);
    playOnce(startClip_, {this, &S_InvincibilityProp::takeEffect});
    game->gameEngine->addEngineHandler({this, &S_InvincibilityProp::followRobot});
}

void S_InvincibilityProp::followRobot() {
    startClip_->setPosition(robot_->view->position() + START_CLIP_OFFSET);
    game->view->floorContainer()->addChild(startClip_);
}

void S_InvincibilityProp::endStartClip() {
    // The handler goes before the clip is cleared, since followRobot uses startClip_ without a
    // check.
    game->gameEngine->removeEngine({this, &S_InvincibilityProp::followRobot});
    removeClip(std::exchange(startClip_, nullptr));
}

void S_InvincibilityProp::takeEffect() {
    endStartClip();
    // The robot may have died or been disposed of while the clip played.
    if (!robot_->isDead() && !robot_->isDisposed()) {
        robot_->model->setInvicibilityProp(this);
        command_ = game->make<S_InvincibilityCommand>(this, robot_);
    }
}

void S_InvincibilityProp::dispose() {
    // A later item may have taken over the model's entry, which must then stay.
    if (robot_ && robot_->model->invicibilityProp() == this) {
        robot_->model->setInvicibilityProp(nullptr);
    }
    endStartClip();
    if (command_) {
        command_->dispose();
    }
    S_AbstractItem::dispose();
}

}  // namespace fuselo
