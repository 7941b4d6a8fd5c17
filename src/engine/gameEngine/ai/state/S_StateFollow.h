#pragma once

#include "engine/gameEngine/ai/state/S_AbstractAttackState.h"

namespace fuselo {

/// Hunts a human's robot within the quarters of the arena that this robot watches. A robot that
/// watches none never follows.
class S_StateFollow : public S_AbstractAttackState {
public:
    using S_AbstractAttackState::S_AbstractAttackState;

    /// Claims even when there is no cell to attack from.
    S_AbstractState* checkTransitions() override;
    void update() override;
    void onStep() override;

    std::vector<S_AbstractRobot*> robotsFollow;
    S_AbstractRobot* targetRobot = nullptr;

protected:
    void clearState() override;

private:
    void findRobotsToFollow();
    bool isInWatchedAreas(const S_AbstractRobot& other) const;
    bool canShoot() const;
};

}  // namespace fuselo
