/*
 * Implements the guns, which differ in what a press starts and how long it lasts. For the muzzle
 * guns, createWeaponPlay first calls aim, which stores the shot's origin and direction for the
 * play clip and the projectile. The flamer and the water gun also create a jet and dispose it with
 * the weapon. The other guns leave the shot to their play command.
 */
#include "legacy/items/weapons/Guns.h"

#include <utility>

#include "foundation/RootConstants.h"
#include "foundation/devkit/Attach.h"
#include "foundation/robot/RobotModel.h"
#include "legacy/bombs/Jets.h"
#include "legacy/bombs/Laser.h"
#include "legacy/commands/weapon/GunPlayCommands.h"
#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/RobotView.h"

namespace fuselo::legacy {

namespace {

constexpr int WHOLE_LINE = GameConfig::MAP_WIDTH;
// Five seconds' worth of frames; at 30 frames a second, for example, this would be 150 uses.
constexpr int SPRAY_FRAMES = 5 * RootConstants::GAME_FRAMERATE;

void endJet(Jet* jet) {
    if (jet) {
        jet->dispose();
    }
}

}  // namespace

void MuzzleGun::aim() {
    laserDirect = getStep(robot->model->robotDirect);
    if (const Ref<Clip>& hand = robot->view->weaponMc) {
        // The two offsets are simply added: a hand at (10, 20) with its gunpoint at (4, 3) gives
        // (14, 23). Without a hand clip, firePos keeps its last value.
        firePos = hand->position() + hand->child("gunpoint")->position();
    }
}

Ref<Clip> JetGun::createWeaponPlay() {
    aim();
    Ref<Clip> play = MuzzleGun::createWeaponPlay();
    fireMc = play->clip("fire_Play");
    return play;
}

void FlamerProp::initWeapon() {
    setValues(
        {.name = "thrower", .sound = "useThrower", .counterIcon = 5, .range = 3, .speed = 10});
}

void FlamerProp::bombDown() {
    if (acceptsPress()) {
        // The press comes before the jet is made, because it creates the play clip and so
        // refreshes firePos, laserDirect and fireMc.
        press(game->make<FlamerPlayCommand>(this));
        endJet(flamerFire);
        flamerFire = game->make<FlamerFire>(game, this);
        flamerFire->destroyProp = destroyProp;
    }
}

void FlamerProp::dispose() {
    endJet(flamerFire);
    JetGun::dispose();
}

void WaterGunProp::initWeapon() {
    setValues({.name = "watergun",
               .sound = "useWatergun",
               .counterIcon = 10,
               .range = 5,
               .speed = 10,
               .uses = SPRAY_FRAMES});
}

void WaterGunProp::bombDown() {
    if (acceptsPress()) {
        // Uses startPlay rather than press, since the uses are frames of spraying and the press
        // itself must not cost one.
        startPlay(game->make<WaterGunPlayCommand>(this));
        endJet(waterBomb);
        waterBomb = game->make<WaterBomb>(game, this);
    }
}

void WaterGunProp::bombUp() {
    // Without a play clip no spray is under way, for instance after the uses ran out with the key
    // still held, and the release is ignored.
    if (weaponPlay) {
        finishPress();
    }
}

void WaterGunProp::dispose() {
    endJet(waterBomb);
    JetGun::dispose();
}

void LaserGunProp::initWeapon() {
    setValues(
        {.name = "lasergun", .sound = "useLaserReady", .counterIcon = 16, .range = WHOLE_LINE});
}

Ref<Clip> LaserGunProp::createWeaponPlay() {
    aim();
    // One reel serves all four facings, so the base version, which adds the facing to the name, is
    // not called.
    return Attach::getReel("lasergun_Play");
}

void LaserGunProp::bombDown() {
    if (acceptsPress()) {
        press(game->make<LaserGunPlayCommand>(this));
    }
}

void LaserGunProp::dispose() {
    if (Laser* beam = std::exchange(laser, nullptr)) {
        beam->dispose();
    }
    MuzzleGun::dispose();
}

void ShotGunProp::initWeapon() {
    setValues({.name = "fireball",
               .sound = "useBowling",
               .counterIcon = 17,
               .range = WHOLE_LINE,
               .speed = 10});
}

void ShotGunProp::initPlayPos() {
    playPos_ = {.left = {-10, -2}, .right = {-5, 0}, .up = {20, 3}, .down = {3, 8}};
}

void ShotGunProp::bombDown() {
    if (acceptsPress()) {
        press(game->make<ShotGunPlayCommand>(this));
    }
}

void TripleShootGunProp::initWeapon() {
    setValues({.name = "shotgun",
               .sound = "useShotgun",
               .counterIcon = 15,
               .range = WHOLE_LINE,
               .speed = 5});
}

void TripleShootGunProp::initPlayPos() {
    playPos_ = {.left = {-5, -5}, .right = {-5, -5}, .up = {20, 3}, .down = {0, 3}};
}

Ref<Clip> TripleShootGunProp::createWeaponPlay() {
    // There is no play art for this gun, but startPlay still needs a clip to place and add.
    return create<Clip>();
}

void TripleShootGunProp::bombDown() {
    if (acceptsPress()) {
        press(game->make<NinjialPlayCommand>(this));
    }
}

}  // namespace fuselo::legacy
