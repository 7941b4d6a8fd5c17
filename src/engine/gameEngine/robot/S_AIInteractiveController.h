#pragma once

#include "engine/gameEngine/robot/S_InteractiveController.h"

namespace fuselo {

class AIEvent;

/// The virtual keyboard of a computer robot: its AI dispatches `AIEvent`s on it.
class S_AIInteractiveController : public S_InteractiveController {
public:
    explicit S_AIInteractiveController(S_AbstractRobot* robot);

    /// Turns the robot without moving it.
    void turnHandle(Direction direction);

    void dispose() override;

private:
    void keyDown(AIEvent& event);
    void keyUp(AIEvent& event);
};

}  // namespace fuselo
