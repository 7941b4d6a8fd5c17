#pragma once

#include <set>

#include "engine/gameEngine/robot/S_InteractiveController.h"

namespace fuselo {

class KeyboardEvent;
class Stage;

/// A player's five keys. It listens on the stage from the start; the match gives it the codes.
class S_PersonInteractiveController : public S_InteractiveController {
public:
    S_PersonInteractiveController(Stage& stage, S_AbstractRobot* robot);

    void stopMoveListener() override;
    void dispose() override;

    int upKey = -1;
    int downKey = -1;
    int leftKey = -1;
    int rightKey = -1;
    int bombKey = -1;

private:
    Direction directionOfKey(int keyCode) const;
    void keyDown(KeyboardEvent& event);
    void keyUp(KeyboardEvent& event);

    Stage& stage_;
    std::set<Direction> held_;
};

}  // namespace fuselo
