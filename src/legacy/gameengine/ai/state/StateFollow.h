#pragma once

#include "legacy/gameengine/ai/state/AbstractAttackState.h"

namespace fuselo::legacy {

/// Hunts a human robot, seen or not, for as long as it is in a quarter of the map that holds the
/// hunter's start cell. It wants to run even when it has found no cell to attack from.
class StateFollow : public AbstractAttackState {
public:
    using AbstractAttackState::AbstractAttackState;

    AbstractState* checkTransitions() override;
    void update() override;

    /// Gives the hunt up, though not its walk, when a robot is invincible or the quarry has moved
    /// away.
    void onStep() override;
    void dispose() override;

    AbstractRobot* targetRobot = nullptr;

private:
    void clearState() override;

    /// The humans in the home quarters; none while any robot there is invincible.
    std::vector<AbstractRobot*> initRobotsFollow() const;
    bool isInManagerAreas(const AbstractRobot& other) const;
    bool canShoot() const;
};

}  // namespace fuselo::legacy
