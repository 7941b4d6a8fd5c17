#pragma once

#include "engine/gameEngine/robot/S_AbstractRobot.h"

namespace fuselo {

/// The robot of a computer player.
class S_AIRobot : public S_AbstractRobot {
public:
    using S_AbstractRobot::S_AbstractRobot;

    /// The quarters of the map in which its AI follows a human. With none it follows nobody.
    std::optional<std::vector<std::string>> areasManager;

protected:
    void initInteractiveController() override { virtualKeyboard(); }
};

}  // namespace fuselo
