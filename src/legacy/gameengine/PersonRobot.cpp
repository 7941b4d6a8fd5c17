/*
 * Passes the gain or loss of a life on to the player, which holds the count, and makes the
 * keyboard controller that drives the robot.
 */
#include "legacy/gameengine/PersonRobot.h"

#include "legacy/gameengine/AbstractPlayer.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/PersonInteractiveController.h"

namespace fuselo::legacy {

void PersonRobot::minLife() {
    player->setLife(player->life() - 1);
}

void PersonRobot::addLife() {
    player->setLife(player->life() + 1);
}

void PersonRobot::initInteractiveController() {
    keyboard_ = game->make<PersonInteractiveController>(game->stage, this);
    interactiveController = keyboard_;
}

}  // namespace fuselo::legacy
