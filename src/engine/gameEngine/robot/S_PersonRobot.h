#pragma once

#include "engine/gameEngine/robot/S_AbstractRobot.h"

namespace fuselo {

class S_PersonInteractiveController;

/// The robot of a human player.
class S_PersonRobot : public S_AbstractRobot {
public:
    using S_AbstractRobot::S_AbstractRobot;

    /// Where the match sets the player's keys.
    S_PersonInteractiveController* keyboard() const { return keyboard_; }

    /// Takes the robot back from an AI that drove it.
    void returnToKeyboard();

    void addLife() override;

protected:
    void initInteractiveController() override;

private:
    S_PersonInteractiveController* keyboard_ = nullptr;
};

}  // namespace fuselo
