#pragma once

#include "legacy/gameengine/AbstractRobot.h"
#include "platform/core/Time.h"

namespace fuselo {
class Clip;
}

namespace fuselo::legacy {

/// A harmless animal: a robot without a player that stays where it is put. Water carries it, and
/// after a fall into a black hole it comes back somewhere else.
class SheepRobot : public AbstractRobot {
public:
    SheepRobot(Game* game, int robotID, Cell cell);
    void init() override;

    void robotEngine() override;
    void initEngine() override;
    void fall() override;
    void dispose() override;

    /// Moves to a free cell in another row and another column, if there is one.
    void randomPosition();

protected:
    void initInteractiveController() override;

private:
    void fallEnded();
    void reappear();

    Cell startCell_;
    Ref<Clip> animation_;
    Timer reappearance_;
};

}  // namespace fuselo::legacy
