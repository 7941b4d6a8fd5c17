#pragma once

#include "engine/commands/S_AbstractCommand.h"
#include "foundation/data/Cell.h"

namespace fuselo {

class S_AbstractRobot;

/// Spins a robot and pushes it on the way it faces until it has left the ice cell. Its keys still
/// work, but not its weapon.
class S_IceSlideCommand : public S_AbstractCommand {
public:
    S_IceSlideCommand(S_AbstractRobot* robot, Cell ice);

    std::string_view name() const override { return "IceSlideCommand"; }
    void execute() override;

private:
    void release() override;

    S_AbstractRobot* robot_;
    Cell ice_;
    int spin_ = 0;
};

}  // namespace fuselo
