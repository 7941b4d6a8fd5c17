#pragma once

#include "legacy/gameengine/ai/state/AbstractState.h"

namespace fuselo::legacy {

/// Leaves a dangerous cell, and keeps away from invincible robots wherever they are.
class StateEscape : public AbstractState {
public:
    using AbstractState::AbstractState;

    AbstractState* checkTransitions() override;
    void update() override;
    void onComplete() override { clearState(); }

    /// Gives the escape up, though not its walk, when nobody is invincible any more or such a robot
    /// stands on the road.
    void onStep() override;
    void onCancel() override { clearState(); }
    void dispose() override;

    /// The way to take along a corridor or at a crossing so as not to run at a danger robot that
    /// stands in line; NONE when there is no such way.
    Direction walkDirectCheck() const;

    /// The invincible robots, as last looked for.
    std::vector<AbstractRobot*> dangerRobots;

private:
    bool isDangerByRobot(Cell cell) const;
    bool isRoadAheadBarred() const;

    /// The directions with an empty cell within two steps.
    std::vector<Direction> wayAnalysis() const;
    void clearState();
};

}  // namespace fuselo::legacy
