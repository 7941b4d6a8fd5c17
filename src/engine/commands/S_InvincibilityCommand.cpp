/*
 * Strikes the other robots on the wearer's cell on every frame and plays a sound on every
 * twentieth, until its time is up. The aura lives as long as the command and is given up in
 * `release`.
 */
#include "engine/commands/S_InvincibilityCommand.h"

#include "engine/commands/S_TryToKillCommand.h"
#include "engine/gameEngine/Effects.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/maps/S_Map.h"
#include "foundation/RootConstants.h"
#include "foundation/robot/CommandChain.h"
#include "foundation/robot/PickUp.h"

namespace fuselo {

namespace {

constexpr int INVINCIBLE_FRAMES = 10 * RootConstants::GAME_FRAMERATE;
constexpr int PULSE_FRAMES = 20;

}  // namespace

S_InvincibilityCommand::S_InvincibilityCommand(IPickUp* item, S_AbstractRobot* robot)
    : item_(item), robot_(robot), aura_(*robot->view, !robot->model->isRiding()) {
    robot_->inEnginerArr->addCommand(this);
}

void S_InvincibilityCommand::execute() {
    if (++frames_ % PULSE_FRAMES == 0) {
        playSound("sound_inv");
    }
    // The wearer may be in its own cell's list, so it has to be skipped.
    for (S_AbstractRobot* other : robot_->map()->getRobot(robot_->view->cell())) {
        if (other != robot_) {
            strikeRobot(other, robot_, KillCredit::ThroughArmour);
        }
    }
    if (frames_ >= INVINCIBLE_FRAMES) {
        // The state is reset before the item is disposed, while the command has yet to give up
        // anything.
        robot_->setState(RobotState::NORMAL);
        item_->dispose();
    }
}

}  // namespace fuselo
