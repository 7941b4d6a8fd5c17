/*
 * Gives a human player's robot its keyboard controller, and a fresh one with the same key codes
 * when another controller has been driving it. Extra lives are passed on to the player.
 */
#include "engine/gameEngine/robot/S_PersonRobot.h"

#include "engine/gameEngine/S_AbstractPlayer.h"
#include "engine/gameEngine/robot/S_PersonInteractiveController.h"
#include "engine/match/S_GameController.h"
#include "platform/display/Stage.h"

namespace fuselo {

void S_PersonRobot::initInteractiveController() {
    keyboard_ = game->make<S_PersonInteractiveController>(theStage(), this);
    interactiveController = keyboard_;
}

void S_PersonRobot::returnToKeyboard() {
    if (interactiveController == keyboard_) {
        return;
    }
    auto* keys = game->make<S_PersonInteractiveController>(theStage(), this);
    keys->upKey = keyboard_->upKey;
    keys->downKey = keyboard_->downKey;
    keys->leftKey = keyboard_->leftKey;
    keys->rightKey = keyboard_->rightKey;
    keys->bombKey = keyboard_->bombKey;
    // The former controller is still reached through interactiveController here, so both pointers
    // are changed only afterwards.
    keys->takeOverFrom(*interactiveController);
    keyboard_ = keys;
    interactiveController = keys;
}

void S_PersonRobot::addLife() {
    player->setLife(player->life() + 1);
}

}  // namespace fuselo
