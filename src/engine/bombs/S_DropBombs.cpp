/*
 * Lets a bomb come down from the sky onto its cell. `init` starts a tween that takes
 * `remainingFall_` from 1 to 0, and its setter redraws the picture at each step, while a separate
 * delayed call lets the fuse burn. Both timers call back into the bomb, so `blast` and `dispose`
 * kill them before the base does its part.
 */
#include "engine/bombs/S_DropBombs.h"

#include "engine/gameEngine/GridGeometry.h"
#include "engine/maps/S_Map.h"
#include "engine/match/MatchScreens.h"
#include "foundation/RootConstants.h"
#include "foundation/tool/ReelProxy.h"
#include "platform/core/Chance.h"

namespace fuselo {

namespace {

constexpr int REACH = 2;
constexpr int SUPER_REACH = 5;
constexpr double FALL_HEIGHT = 200;
constexpr double LEAST_START_SCALE = 1.5;
constexpr double START_SCALE_SPREAD = 0.5;

}  // namespace

S_DropBombs::S_DropBombs(S_GameController* game, IBombAdder* owner, Cell cell, double delaySeconds,
                         double fallSeconds, int fuseSeconds)
    : S_Bomb(game, owner, cell), delaySeconds_(delaySeconds), fallSeconds_(fallSeconds) {
    bombPow_ = REACH;
    blastTime_ = fuseSeconds * RootConstants::GAME_FRAMERATE;
    fuseBurns_ = false;
}

void S_DropBombs::init() {
    startScale_ = LEAST_START_SCALE + randomReal() * START_SCALE_SPREAD;
    S_Bomb::init();
    fall();
}

int S_DropBombs::xN() const {
    return gridIndex(xPos_);
}

int S_DropBombs::yN() const {
    return gridIndex(yPos_);
}

// The fall is a height above the bomb's place, so that a bomb can be punched while it falls.
void S_DropBombs::fall() {
    const auto remainingFall = Accessor::of<S_DropBombs>("fall", &S_DropBombs::remainingFall_,
                                                         &S_DropBombs::setRemainingFall);
    fall_ = Tween(this, fallSeconds_)
                .delay(delaySeconds_)
                .to(remainingFall, 0)
                .ease(Ease::BounceOut)
                .start();
    landing_ = matchJuggler().delayCall({this, &S_DropBombs::dropComplete}, fallSeconds_);
}

void S_DropBombs::setRemainingFall(double share) {
    remainingFall_ = share;
    placePicture();
}

void S_DropBombs::placePicture() {
    S_Bomb::placePicture();
    mc_->setY(mc_->y() - FALL_HEIGHT * remainingFall_);
    mc_->setScale(std::lerp(1, startScale_, remainingFall_));
    mc_->setAlpha(1 - remainingFall_);
}

void S_DropBombs::cancelFall() {
    fall_.kill();
    landing_.kill();
}

bool S_DropBombs::checkKickable(Direction direction) const {
    const Cell next = cell() + getStep(direction);
    return !map->getBox(next) && map->getBomb(next).empty() && !map->isRebound(next);
}

void S_DropBombs::startFly() {
    if (!std::exchange(isKicked_, true)) {
        isFlying_ = true;
        S_Bomb::startFly();
    }
}

bool S_DropBombs::updateBombPos() {
    const bool moved = S_Bomb::updateBombPos();
    // A rebound clears `isFlying_`. The next move that the base reports sets it again, but only
    // for a bomb that has been sent flying.
    isFlying_ = isFlying_ || (moved && isKicked_);
    return moved;
}

void S_DropBombs::blast() {
    cancelFall();
    S_Bomb::blast();
}

void S_DropBombs::dispose() {
    cancelFall();
    S_Bomb::dispose();
}

void S_SuperDropBomb::init() {
    // The inherited constructor has already set the reach to 2, so the longer one has to replace
    // it here.
    bombPow_ = SUPER_REACH;
    bombMc_ = "bomb0_s";
    S_DropBombs::init();
}

}  // namespace fuselo
