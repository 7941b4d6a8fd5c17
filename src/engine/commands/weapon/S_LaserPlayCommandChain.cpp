/*
 * Runs a beam as two commands in turn: the first shoots in its first step, and the second counts
 * 11 steps and then reports the end.
 */
#include "engine/commands/weapon/S_LaserPlayCommandChain.h"

#include "engine/bombs/S_Laser.h"
#include "engine/match/S_GameController.h"

namespace fuselo {

namespace {

constexpr int HOLD_FRAMES = 11;

}  // namespace

S_LaserPlayCommandChain::S_LaserPlayCommandChain(S_Laser* laser, Handler ended) {
    addCommand(laser->game->make<ShootLaserCommand>(laser, std::move(ended)));
}

void ShootLaserCommand::execute() {
    // The hold joins the chain before the shot leaves it, so the chain is not empty between them.
    chain()->addCommand(laser_->game->make<LaserEndCommand>(ended_));
    dispose();
    laser_->shoot();
}

void LaserEndCommand::execute() {
    if (++frames_ >= HOLD_FRAMES) {
        dispose();
        ended_();
    }
}

}  // namespace fuselo
