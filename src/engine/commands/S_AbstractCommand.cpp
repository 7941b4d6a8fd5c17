#include "engine/commands/S_AbstractCommand.h"

#include <utility>

#include "foundation/robot/CommandChain.h"

namespace fuselo {

void S_AbstractCommand::dispose() {
    if (std::exchange(disposed_, true)) {
        return;
    }
    // A command that was replaced must not take its successor out with it.
    CommandChain* holder = std::exchange(chain_, nullptr);
    if (holder && holder->getCommandByName(name()) == this) {
        holder->removeCommand(this);
    }
    release();
}

}  // namespace fuselo
