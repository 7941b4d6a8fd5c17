#pragma once

#include "legacy/gameengine/InteractiveController.h"

namespace fuselo {
class AIEvent;
}

namespace fuselo::legacy {

/// The virtual keyboard of a computer robot: it acts on the `AIEvent`s that are dispatched on it.
class AIInteractiveController : public InteractiveController {
public:
    explicit AIInteractiveController(AbstractRobot* robot);

    /// Turns a living robot without moving it.
    void turnHandle(Direction direction);

    void dispose() override;

private:
    void keyDown(AIEvent& event);
    void keyUp(AIEvent& event);
};

}  // namespace fuselo::legacy
