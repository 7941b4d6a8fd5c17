#pragma once

#include <optional>

#include "foundation/data/Direction.h"
#include "legacy/commands/AbstractCommand.h"
#include "legacy/commands/map/Glide.h"

namespace fuselo::legacy {

/// Carries a robot in a straight line until it meets an obstacle or the arena's edge. While its
/// flag on the robot's record is up, it takes the move slot back every frame.
class CarryCommand : public RobotCommand {
public:
    using RobotCommand::RobotCommand;

protected:
    void carry(Direction direction, double speed);
    virtual void lowerFlag() = 0;

private:
    void moveFuc();
    void endTrip();

    Direction direction_ = Direction::NONE;
    double speed_ = 0;
    Cell testedCell_;
};

/// The throw of a toy hand. It wins over a slide table.
class PushRobotCommand : public CarryCommand {
public:
    static constexpr std::string_view NAME = "HandPushCommand";

    using CarryCommand::CarryCommand;
    std::string_view name() const override { return NAME; }
    void execute() override;

protected:
    void lowerFlag() override;
};

class SlideTableCommand : public CarryCommand {
public:
    static constexpr std::string_view NAME = "SlideTableCommand";

    using CarryCommand::CarryCommand;
    std::string_view name() const override { return NAME; }
    void execute() override;

protected:
    void lowerFlag() override;
};

/// In the position-change chain: reports the robot to the check points of its cell.
class SpeedBannerCommand : public RobotCommand {
public:
    static constexpr std::string_view NAME = "SpeedBannerCommand";

    using RobotCommand::RobotCommand;
    std::string_view name() const override { return NAME; }
    void execute() override;
};

/// Fades the robot out, immune, and sets it down on the other portal.
class SendRobotCommand : public RobotCommand {
public:
    static constexpr std::string_view NAME = "SendRobotCommand";

    SendRobotCommand(AbstractRobot* robot, Cell target, int totalFrames = 30);
    std::string_view name() const override { return NAME; }
    void execute() override;

private:
    Cell target_;
    int totalFrame_;
    int frameCount_ = 0;
};

/// Lets the portals take the robot again once it has stepped off the one it came out of.
class CheckRobotInPortalCommand : public RobotCommand {
public:
    static constexpr std::string_view NAME = "CheckRobotInQuickSandCommand";

    using RobotCommand::RobotCommand;
    std::string_view name() const override { return NAME; }
    void execute() override;
};

/// Drops a robot that stands on a black hole.
class BlackHoleCommand : public RobotCommand {
public:
    static constexpr std::string_view NAME = "BlackHoleCommand";

    using RobotCommand::RobotCommand;
    std::string_view name() const override { return NAME; }
    void execute() override;
};

/// Carries a robot along the water slides, cell by cell. A hovercraft gains speed instead.
class WaterSlideCommand : public RobotCommand {
public:
    static constexpr std::string_view NAME = "WaterSlideCommand";

    using RobotCommand::RobotCommand;
    std::string_view name() const override { return NAME; }
    void execute() override;

private:
    void setBoost(bool on);
    void jump();

    std::optional<Glide> glide_;
};

}  // namespace fuselo::legacy
