/*
 * Carries out the presses of the guns, whose commands run again and again until the press ends.
 * They differ in what ends it: the flamer waits for its jet clip, the water gun for its uses to
 * run out, and the laser command disposes itself once the beam exists. The other two fire and then
 * leave finishPress to a delayed call.
 */
#include "legacy/commands/weapon/GunPlayCommands.h"

#include "legacy/bombs/Jets.h"
#include "legacy/bombs/Laser.h"
#include "legacy/bombs/ShotBombs.h"
#include "legacy/gameengine/Game.h"
#include "legacy/items/weapons/Guns.h"
#include "platform/display/Clip.h"

namespace fuselo::legacy {

namespace {

constexpr double RECOIL_SECONDS = 0.3;
constexpr int BULLETS_PER_USE = 3;

/// Holds a jet clip on its next-to-last frame, and answers whether it has got there.
bool holdAtFullLength(Clip& jet) {
    // A jet of 20 frames counts as full from frame 19.
    const bool isFull = jet.currentFrame() >= jet.totalFrames() - 1;
    if (isFull) {
        jet.stop();
    }
    return isFull;
}

}  // namespace

FlamerPlayCommand::FlamerPlayCommand(FlamerProp* gun) : PlayCommand(gun), gun_(gun) {}

void FlamerPlayCommand::execute() {
    gun_->flamerFire->shootFire();
    if (holdAtFullLength(*gun_->fireMc)) {
        gun_->finishPress();
    }
}

WaterGunPlayCommand::WaterGunPlayCommand(WaterGunProp* gun) : PlayCommand(gun), gun_(gun) {}

void WaterGunPlayCommand::execute() {
    gun_->waterBomb->shootFire();
    // A use is counted in each run, also while the jet is still growing.
    gun_->changeUseNum();
    holdAtFullLength(*gun_->fireMc);
    if (gun_->isSpent()) {
        gun_->weaponUseup();
    }
}

LaserGunPlayCommand::LaserGunPlayCommand(LaserGunProp* gun) : PlayCommand(gun), gun_(gun) {}

void LaserGunPlayCommand::execute() {
    if (isClipWithin(1)) {
        gun_->weaponPlay->stop();
        gun_->laser = gun_->game->make<Laser>(gun_->game, gun_);
        dispose();
    }
}

void RecoilPlayCommand::scheduleRelease() {
    release_ = Tween::delayedCall(RECOIL_SECONDS, {weapon_, &AbstractWeapon::finishPress}).start();
}

void RecoilPlayCommand::dispose() {
    PlayCommand::dispose();
    // If the press ends early, a release still pending would call finishPress on a weapon whose
    // press is already over.
    release_.kill();
}

ShotGunPlayCommand::ShotGunPlayCommand(ShotGunProp* gun) : RecoilPlayCommand(gun), gun_(gun) {}

void ShotGunPlayCommand::execute() {
    if (!isClipWithin(0)) {
        return;
    }
    gun_->removeWeaponPlay();
    gun_->bomb = gun_->game->make<FireballBomb>(gun_->game, robot_);
    gun_->bomb->aim(facing(), gun_->shootSpeed);
    scheduleRelease();
}

NinjialPlayCommand::NinjialPlayCommand(AbstractWeapon* gun, int gapFrames)
    : RecoilPlayCommand(gun), gapFrames_(gapFrames) {}

void NinjialPlayCommand::execute() {
    weapon_->removeWeaponPlay();
    // The tick is counted even in a run that fires nothing. With a gap of 15 a living robot shoots
    // on ticks 0, 15 and 30, and from then on the shot count blocks tick 45 and later ones until
    // the release.
    if (ticks_++ % gapFrames_ != 0 || shotsFired_ == BULLETS_PER_USE || isRobotDead()) {
        return;
    }
    Game* game = weapon_->game;
    game->make<TripleShootGunBomb>(game, robot_)->aim(facing(), weapon_->shootSpeed);
    if (++shotsFired_ == BULLETS_PER_USE) {
        scheduleRelease();
    }
}

}  // namespace fuselo::legacy
