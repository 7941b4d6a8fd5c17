#include "engine/items/weapons/S_AbstractWeapon.h"

#include <algorithm>

#include "engine/commands/weapon/WeaponPlayCommand.h"
#include "engine/gameEngine/S_FuseloArmatureFactory.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotController.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/match/S_GameController.h"
#include "foundation/data/GameMode.h"
#include "foundation/tool/S_GameArtAssetManager.h"
#include "foundation/tool/S_NumberClip.h"
#include "foundation/tool/SpriteProxy.h"
#include "platform/core/Error.h"
#include "platform/core/Strings.h"

namespace fuselo {

namespace {

constexpr Point BADGE_OFFSET{10, -5};
constexpr Point BADGE_ICON_POSITION{-5, -3};
constexpr double BADGE_ICON_SCALE = 0.7;
constexpr double BADGE_DIGIT_X = 10;

}  // namespace

void S_AbstractWeapon::init() {
    initWeapon();
    S_AbstractItem::init();
}

void S_AbstractWeapon::changeStage(S_AbstractRobot* taker) {
    // In this order, because a default glove that is cut off may still hand over a weapon.
    taker->clearBaseWeapon();
    if (S_AbstractWeapon* held = taker->weaponObj()) {
        held->dispose();
    }

    robot = taker;
    if (!isDefaultWeapon_) {
        robot->model->weaponObj = this;
        addWeaponProp();
        setWeaponTimesMc();
    }
    S_AbstractItem::changeStage(robot);
    fitWeapon();
    robot->controller->bombHandler = {this, &S_AbstractWeapon::bombDown};
}

void S_AbstractWeapon::addWeaponProp() {
    if (game->gameMode == GameMode::KILL_MODE || game->gameMode == GameMode::GREEN_ZONE) {
        robot->model->weaponPropArr.push_back(this);
    }
}

void S_AbstractWeapon::fitArmatures(std::string_view name) {
    for (const Direction facing : FOUR_DIRECTIONS) {
        const auto armature = S_FuseloArmatureFactory::Instance().createArmature(
            concat(name, S_FuseloArmatureFactory::getPathTail(facing)));
        armature->play("normal");
        hands_.show(weaponHand(*robot->view, facing), armature);
    }
}

void S_AbstractWeapon::setWeaponTimesMc() {
    const auto icon = S_GameArtAssetManager::getPropTimeImage(propNum_);
    icon->setScale(BADGE_ICON_SCALE);
    icon->setPosition(BADGE_ICON_POSITION);
    clipPmc_ = create<SpriteProxy>();
    clipPmc_->addChild(icon);

    numClip_ = std::make_shared<S_NumberClip>();
    numClip_->setNumber(totalUseNum);
    numClip_->setX(BADGE_DIGIT_X);
    numClip_->setParent(clipPmc_.get());

    badgeTop_ = clipPmc_->localBounds().y;
    game->view->addDisplay(clipPmc_);
    game->gameEngine->addEngineHandler({this, &S_AbstractWeapon::followRobot});
    followRobot();
}

// Over a robot on the top row the badge would reach above the arena, where the view cuts it off,
// so it comes down as far as it must to stay whole.
void S_AbstractWeapon::followRobot() {
    // A level decided in the engine pass leaves the rest of that pass to the old list, from which a
    // weapon disposed afterwards in the same pass can no longer take itself off.
    if (!robot) {
        return;
    }
    Point place = robot->view->position() + BADGE_OFFSET;
    place.y = std::max(place.y, -badgeTop_);
    clipPmc_->setPosition(place);
}

void S_AbstractWeapon::bombDown() {
    throw Error("should implement bomb down");
}

bool S_AbstractWeapon::canAttack() const {
    return robot && !weaponPlayCommand && isAttackAble(robot->model->state);
}

void S_AbstractWeapon::shootBegin() {
    robot->controller->freeze();
    robot->view->normalStop();
}

void S_AbstractWeapon::shootEnd() {
    if (robot) {
        robot->controller->release();
    }
}

void S_AbstractWeapon::changeUseNum() {
    if (isDefaultWeapon_ || !robot) {
        return;
    }
    ++currentUseNum_;
    numClip_->setNumber(totalUseNum - currentUseNum_);
    if (currentUseNum_ >= totalUseNum) {
        S_RobotController* controller = robot->controller;
        dispose();
        controller->initWeapon();
    }
}

void S_AbstractWeapon::clearWeapon() {
    hands_.restore();
    if (const auto badge = std::exchange(clipPmc_, nullptr)) {
        game->gameEngine->removeEngine({this, &S_AbstractWeapon::followRobot});
        badge->removeFromParent();
        numClip_ = nullptr;
    }
}

void S_AbstractWeapon::dispose() {
    if (weaponPlayCommand) {
        weaponPlayCommand->dispose();
    }
    clearWeapon();
    if (robot && robot->weaponObj() == this) {
        robot->model->weaponObj = nullptr;
    }
    robot = nullptr;
    S_AbstractItem::dispose();
}

}  // namespace fuselo
