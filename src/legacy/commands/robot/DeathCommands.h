#pragma once

#include "legacy/commands/AbstractCommand.h"

namespace fuselo::legacy {

/// Run once: kills the robot. When the death clip has played, its pick-ups return to the arena
/// and the match is told, so the command must belong to the level.
class RobotDeadCommand : public RobotCommand {
public:
    static constexpr std::string_view NAME = "RobotDeadCommand";

    using RobotCommand::RobotCommand;
    std::string_view name() const override { return NAME; }
    void execute() override;

private:
    void watchClip();
    void giveBackPickUps();
};

/// Run once: drops a robot or a sheep into a hole, with all it carries. The match is told when
/// the clip has played, so the command must belong to the level.
class RobotFallCommand : public RobotCommand {
public:
    static constexpr std::string_view NAME = "RobotDeadCommand";

    using RobotCommand::RobotCommand;
    std::string_view name() const override { return NAME; }
    void execute() override;

private:
    void watchClip();
};

}  // namespace fuselo::legacy
