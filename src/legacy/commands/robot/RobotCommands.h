#pragma once

#include "legacy/commands/AbstractCommand.h"

namespace fuselo::legacy {

/// In the position-change chain: hits a robot that is found on a burning cell.
class GetFireCommand : public RobotCommand {
public:
    static constexpr std::string_view NAME = "GetFireCommand";

    using RobotCommand::RobotCommand;
    std::string_view name() const override { return NAME; }
    void execute() override;
};

/// In the main chain: hands the robot the pick-up of its cell, if the mode allows.
class GetItemCommand : public RobotCommand {
public:
    static constexpr std::string_view NAME = "GetItemCommand";

    using RobotCommand::RobotCommand;
    std::string_view name() const override { return NAME; }
    void execute() override;
};

/// Makes the robot immune as soon as it is made, and flashes it. It ends on run `totalFrames` + 2.
/// One that replaces another flashes on top of the brightness that the other left, and the
/// figure's own brightness comes back when the last one ends.
class InvincibilityCommand : public RobotCommand {
public:
    static constexpr std::string_view NAME = "InvincibilityCommand";

    explicit InvincibilityCommand(AbstractRobot* robot, int totalFrames = 80);
    std::string_view name() const override { return NAME; }
    void execute() override;

private:
    void setBrightness(double offset);
    void shiftBrightness(double change);

    int totalFrames_;
    int timeCount_ = 0;
    bool brightened_ = false;
};

/// Stops walking and bombs as soon as it is made, and allows them again on run `totalFrames` + 2.
class RobotStopCommand : public RobotCommand {
public:
    static constexpr std::string_view NAME = "RobotStopCommand";

    explicit RobotStopCommand(AbstractRobot* robot, int totalFrames = 20);
    std::string_view name() const override { return NAME; }
    void execute() override;

private:
    int totalFrames_;
    int timeCount_ = 0;
};

}  // namespace fuselo::legacy
