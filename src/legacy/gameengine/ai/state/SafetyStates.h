#pragma once

#include "legacy/gameengine/ai/state/AbstractState.h"

namespace fuselo::legacy {

/// Leaves a cell that is about to burn, without looking left or right on the way. It does not hear
/// of a stuck step, and then stands until its guard ticks.
class StateEvade : public AbstractState {
public:
    using AbstractState::AbstractState;

    AbstractState* checkTransitions() override;
    void update() override;
};

/// Stands still for half a second, unless the cell is dangerous when the wait would begin.
class StateIdel : public AbstractState {
public:
    using AbstractState::AbstractState;

    AbstractState* checkTransitions() override { return claimIf(takesChance()); }
    void update() override;
};

}  // namespace fuselo::legacy
