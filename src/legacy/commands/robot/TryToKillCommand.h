#pragma once

#include "legacy/commands/AbstractCommand.h"

namespace fuselo::legacy {

/// Every lethal hit. It costs a rider the ride, a shielded robot the shield and any other its
/// life, and only a robot in the state "normal" feels it. It is run once and need not be kept.
class TryToKillCommand : public RobotCommand {
public:
    static constexpr std::string_view NAME = "TryToKillCommand";

    using RobotCommand::RobotCommand;
    std::string_view name() const override { return NAME; }
    void execute() override;
};

}  // namespace fuselo::legacy
