#pragma once

#include "engine/commands/S_AbstractCommand.h"

namespace fuselo {

class S_AbstractRobot;

/// A robot's death, executed at once. The robot is dead from this moment and leaves the arena at
/// the start of the next frame. When its death clip has played, some of its items are thrown back
/// and the mode is told. Without `isShowDisplay` all of that happens now.
class S_RobotDeadCommand : public S_AbstractCommand {
public:
    explicit S_RobotDeadCommand(S_AbstractRobot* robot, bool isShowDisplay = true)
        : robot_(robot), isShowDisplay_(isShowDisplay) {}

    /// Rasterises the robot's death clip ahead of time, so that its death does not stall a frame.
    static void preloadClip(const S_AbstractRobot& robot);

    std::string_view name() const override { return "RobotDeadCommand"; }
    void execute() override;

private:
    void conclude();
    void spitProp();

    S_AbstractRobot* robot_;
    bool isShowDisplay_;
};

}  // namespace fuselo
