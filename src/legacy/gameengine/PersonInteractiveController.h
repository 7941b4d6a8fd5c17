#pragma once

#include <set>

#include "legacy/gameengine/InteractiveController.h"

namespace fuselo {
class KeyboardEvent;
class Stage;
}  // namespace fuselo

namespace fuselo::legacy {

/// The keyboard of a human player. The match gives it its keys.
class PersonInteractiveController : public InteractiveController {
public:
    PersonInteractiveController(Stage* stage, AbstractRobot* robot);

    void stopMoveListener() override;
    void dispose() override;

    int upKey = 0;
    int leftKey = 0;
    int rightKey = 0;
    int downKey = 0;
    int bombKey = 0;

private:
    Direction directionOf(int keyCode) const;
    void keyDown(KeyboardEvent& event);
    void keyUp(KeyboardEvent& event);

    Stage* const stage_;

    /// So that a key which repeats by itself counts once.
    std::set<Direction> held_;
};

}  // namespace fuselo::legacy
