#include "legacy/commands/AbstractCommand.h"

#include <utility>

#include "foundation/robot/CommandChain.h"
#include "foundation/robot/RobotModel.h"
#include "legacy/gameengine/AbstractRobot.h"

namespace fuselo::legacy {

void AbstractCommand::dispose() {
    // A command that was replaced must not take its successor out with it.
    CommandChain* holder = std::exchange(chain_, nullptr);
    if (holder && holder->getCommandByName(name()) == this) {
        holder->removeCommand(this);
    }
}

bool RobotCommand::isRobotDead() const {
    return robot_->model->state == RobotState::DEAD;
}

}  // namespace fuselo::legacy
