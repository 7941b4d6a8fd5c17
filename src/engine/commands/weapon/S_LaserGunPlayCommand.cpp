/*
 * Takes a laser shot from charge to beam. The constructor places a container at the gun's muzzle
 * and plays the charge clip in it; the clip's end calls `charged`, which makes the laser and puts
 * its beam chain among the robot's commands. That chain calls `finish` when the hold is over.
 * `clearPlay` has to cope with a shot cut short at either stage.
 */
#include "engine/commands/weapon/S_LaserGunPlayCommand.h"

#include "engine/bombs/S_Laser.h"
#include "engine/commands/weapon/S_LaserPlayCommandChain.h"
#include "engine/gameEngine/Effects.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/items/weapons/HandFitting.h"
#include "engine/match/MatchScreens.h"
#include "engine/match/S_GameController.h"
#include "foundation/tool/S_GameArtAssetManager.h"
#include "foundation/tool/SpriteProxy.h"
#include "platform/skeleton/Armature.h"

namespace fuselo {

namespace {

/// The container stands below the muzzle, so that the floor's sort draws the beam over its row.
constexpr Point MUZZLE_IN_CONTAINER{0, -20};

/// Facing down or right, the charge stands this far before the muzzle.
constexpr double CHARGE_LEAD = 5;

}  // namespace

S_LaserGunPlayCommand::S_LaserGunPlayCommand(S_AbstractWeapon* gun)
    : WeaponPlayCommand(gun),
      laserContainer_(create<Container>()),
      charge_(S_GameArtAssetManager::getLaserHeadClip()) {
    const DisplayObject& muzzle =
        *weaponHand(*robot_->view, facing_).childArmature()->getBone("gunpoint")->display();
    // Shown first, because the next line needs the container's parent to measure in.
    showLit(game_, laserContainer_);
    // With the muzzle at (100, 200) the container stands at (100, 220), and a child at (0, -20) is
    // back on the muzzle.
    laserContainer_->setPosition(pointIn(*laserContainer_->parent(), muzzle) - MUZZLE_IN_CONTAINER);

    const bool leads = facing_ == Direction::DOWN || facing_ == Direction::RIGHT;
    charge_->setPosition(MUZZLE_IN_CONTAINER +
                         toPoint(getStep(facing_)) * (leads ? CHARGE_LEAD : 0));
    charge_->addEventListener(Event::COMPLETE, {this, &S_LaserGunPlayCommand::charged});
    laserContainer_->addChild(charge_);
    matchJuggler().add(charge_);
}

void S_LaserGunPlayCommand::charged() {
    // Without this, another COMPLETE from the same clip would make a second laser.
    charge_->removeEventListenersOf(this);
    laser_ = game_.make<S_Laser>(robot_, facing_);
    laser_->container()->setPosition(MUZZLE_IN_CONTAINER);
    laserContainer_->addChild(laser_->container());
    beam_ =
        game_.make<S_LaserPlayCommandChain>(laser_, Handler(this, &S_LaserGunPlayCommand::finish));
    robot_->inEnginerArr->addCommand(beam_);
}

void S_LaserGunPlayCommand::clearPlay() {
    // `laser_` and `beam_` are set together in `charged`, so one test covers both; a shot stopped
    // while charging has neither.
    if (laser_) {
        robot_->inEnginerArr->removeCommand(beam_);
        laser_->dispose();
    }
    removeClip(charge_);
    laserContainer_->removeFromParent();
}

}  // namespace fuselo
