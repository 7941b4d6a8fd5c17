#pragma once

#include "engine/gameEngine/ai/state/S_AbstractState.h"

namespace fuselo {

/// Leaves a cell that is about to burn, without looking left or right on the way.
class S_StateEvade : public S_AbstractState {
public:
    using S_AbstractState::S_AbstractState;

    S_AbstractState* checkTransitions() override;
    void update() override;
    void onComplete() override { actionComplete = true; }
};

/// Leaves any blast line, and keeps away from invincible robots wherever they are.
class S_StateEscape : public S_AbstractState {
public:
    using S_AbstractState::S_AbstractState;

    S_AbstractState* checkTransitions() override;
    void update() override;
    void onStep() override;
    void onCancel() override { clearState(); }
    void dispose() override;

    /// The invincible robots, as last looked for.
    std::vector<S_AbstractRobot*> dangerRobots;

private:
    void findDangerRobots();
    bool isDangerByRobot(Cell cell) const;
    bool isRoadAheadBarred() const;
    void arriveComplete() { clearState(); }
    void clearState();
};

/// Stands still for half a second, or until danger comes.
class S_StateIdle : public S_AbstractState {
public:
    using S_AbstractState::S_AbstractState;

    S_AbstractState* checkTransitions() override { return claimIf(takesChance()); }
    void update() override;

private:
    void endWait();

    TweenHandle wait_;
};

}  // namespace fuselo
