#pragma once

#include "foundation/robot/ICommand.h"
#include "platform/core/Object.h"

namespace fuselo::legacy {

class AbstractRobot;

/// The base of the commands. Whoever makes one adds it to a chain, or runs it once.
class AbstractCommand : public Object, public ICommand {
public:
    static constexpr std::string_view NAME = "AbstractCommand";

    void execute() override {}
    bool enable() const override { return enable_; }
    void setEnable(bool enable) override { enable_ = enable; }
    std::string_view name() const override { return NAME; }
    CommandChain* chain() const override { return chain_; }
    void setChain(CommandChain* chain) override { chain_ = chain; }

    /// Leaves its chain.
    void dispose() override;

private:
    CommandChain* chain_ = nullptr;
    bool enable_ = true;
};

/// A command that acts on one robot.
class RobotCommand : public AbstractCommand {
public:
    explicit RobotCommand(AbstractRobot* robot) : robot_(robot) {}

protected:
    /// A robot that dies in its own step still has the rest of that step run.
    bool isRobotDead() const;

    AbstractRobot* robot_;
};

}  // namespace fuselo::legacy
