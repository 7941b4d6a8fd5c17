#pragma once

#include "engine/commands/S_AbstractCommand.h"

namespace fuselo {

class ReelProxy;
class S_AbstractRobot;

/// Five seconds without any input, under a ring of stars, whatever else begins or ends meanwhile. A
/// stunned robot can be killed.
class S_RobotStunCommand : public S_AbstractCommand {
public:
    explicit S_RobotStunCommand(S_AbstractRobot* robot);

    void execute() override;

private:
    void showStars();
    void placeStars();
    void release() override;

    S_AbstractRobot* robot_;
    Ref<ReelProxy> stars_;
    int frames_ = 0;
};

}  // namespace fuselo
