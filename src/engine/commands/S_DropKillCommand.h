#pragma once

#include "engine/commands/S_AbstractCommand.h"
#include "foundation/data/Cell.h"
#include "platform/core/Callback.h"

namespace fuselo {

class S_AbstractRobot;

/// The fall through broken ice: the robot swells, shrinks and sinks, and dies on the 38th frame.
/// The callback is called when the splash has played.
class S_DropKillCommand : public S_AbstractCommand {
public:
    explicit S_DropKillCommand(S_AbstractRobot* robot, Handler callback = nullptr);

    std::string_view name() const override { return "DropKillCommand"; }
    void execute() override;

private:
    void drown();
    void release() override;

    S_AbstractRobot* robot_;
    Handler callback_;
    Cell hole_;
    int counter_ = 0;
    double scale_ = 1;
    double scaleStep_ = 0.08;
};

}  // namespace fuselo
