#pragma once

#include "engine/commands/S_AbstractCommand.h"

namespace fuselo {

class S_AbstractRobot;

/// Two seconds of blinking protection, after a relive or the loss of a shield or ride.
class S_ImmortalCommand : public S_AbstractCommand {
public:
    explicit S_ImmortalCommand(S_AbstractRobot* robot);

    std::string_view name() const override { return "ImmortalCommand"; }
    void execute() override;

private:
    void showOpacity(double opacity);

    S_AbstractRobot* robot_;
    int frames_ = 0;
    double opacity_ = 0.2;
    double opacityStep_ = 0.1;
};

}  // namespace fuselo
