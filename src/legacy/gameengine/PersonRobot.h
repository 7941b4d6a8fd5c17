#pragma once

#include "legacy/gameengine/AbstractRobot.h"

namespace fuselo::legacy {

class PersonInteractiveController;

/// The robot of a human player. It listens to the keyboard, and it alone can gain a life.
class PersonRobot : public AbstractRobot {
public:
    using AbstractRobot::AbstractRobot;

    void minLife() override;
    void addLife() override;
    PersonInteractiveController* keyboard() const { return keyboard_; }

protected:
    void initInteractiveController() override;

private:
    PersonInteractiveController* keyboard_ = nullptr;
};

}  // namespace fuselo::legacy
