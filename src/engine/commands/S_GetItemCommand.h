#pragma once

#include "engine/commands/S_AbstractCommand.h"

namespace fuselo {

class S_AbstractRobot;

/// Picks up whatever lies on the robot's cell, in any state.
class S_GetItemCommand : public S_AbstractCommand {
public:
    explicit S_GetItemCommand(S_AbstractRobot* robot) : robot_(robot) {}

    std::string_view name() const override { return "GetItemCommand"; }
    void execute() override;

private:
    S_AbstractRobot* robot_;
};

}  // namespace fuselo
