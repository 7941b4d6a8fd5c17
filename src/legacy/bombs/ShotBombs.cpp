/*
 * Flies a shot out from its shooter's cell and strikes along the way. blastMode() lists the two
 * flight steps, shootFunc and then hitReset, which ends the flight with goOff() once hitMove
 * reports a hit. The subclasses supply a clip name and the table from which createMC() picks frame
 * and offset by the robot's facing.
 */
#include "legacy/bombs/ShotBombs.h"

#include "foundation/robot/RobotModel.h"
#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/gameengine/RobotView.h"
#include "platform/display/Clip.h"
#include "platform/tween/Tween.h"

namespace fuselo::legacy {

namespace {

constexpr double FADE_IN_SECONDS = 0.2;

}  // namespace

ShotBomb::ShotBomb(Game* game, AbstractRobot* shooter)
    : Bomb(game, shooter, shooter->view->cell()) {}

void ShotBomb::init() {
    Bomb::init();
    joinOwnersList();
}

void ShotBomb::createMC() {
    Bomb::createMC();
    for (const Look& look : looks()) {
        if (look.facing == adderRobot()->model->robotDirect) {
            mc->gotoAndStop(look.frame);
            mc->setPosition(look.offset);
        }
    }
    Tween(mc, FADE_IN_SECONDS).from(Accessor::alpha(), 0).start();
}

void ShotBomb::blastMode() {
    engineArr = {{this, &Bomb::shootFunc}, {this, &ShotBomb::hitReset}};
}

void ShotBomb::hitReset() {
    // Item and robot are struck before the obstacle test, so the run that ends the flight still
    // hits what is on its cell.
    hitItem(cell());
    hitRobotUnderPoint(cell(), hitself);
    if (hitMove.hasHit) {
        goOff();
    }
}

void ShotBomb::blast() {
    if (beginBlast()) {
        hitItem(cell() + getStep(flightDirection()));
        startFireStep();
    }
}

std::span<const ShotBomb::Look> FireballBomb::looks() const {
    // The table is static because the returned span points into it; a plain local array would be
    // gone after the return.
    static constexpr Look LOOKS[] = {{Direction::LEFT, 3, {0, -5}},
                                     {Direction::RIGHT, 1, {20, -5}},
                                     {Direction::UP, 4, {10, -10}},
                                     {Direction::DOWN, 2, {0, 0}}};
    return LOOKS;
}

std::span<const ShotBomb::Look> TripleShootGunBomb::looks() const {
    static constexpr Look LOOKS[] = {{Direction::LEFT, 3, {-15, 5}},
                                     {Direction::RIGHT, 1, {25, 5}},
                                     {Direction::UP, 2, {15, 0}},
                                     {Direction::DOWN, 4, {5, 5}}};
    return LOOKS;
}

}  // namespace fuselo::legacy
