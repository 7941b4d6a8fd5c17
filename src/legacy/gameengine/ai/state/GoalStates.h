#pragma once

#include "legacy/gameengine/ai/state/AbstractState.h"

namespace fuselo::legacy {

/// Wanders to a free cell nearby; in the painting mode, to one that is not yet its own.
class StateFree : public AbstractState {
public:
    using AbstractState::AbstractState;

    AbstractState* checkTransitions() override;
    void update() override;
};

/// Fetches a pick-up that lies near, and in the blockHit mode coins as well. It goes out of its way
/// for no weapon and no ride.
class StateGetItem : public AbstractState {
public:
    using AbstractState::AbstractState;

    AbstractState* checkTransitions() override;
    void update() override;

    /// See `drawNearCells`.
    std::vector<Cell> filterProps(const std::vector<Cell>& cells, bool firstOnly = true);
};

/// Walks onto a flag in sight, however long the road.
class StateFlag : public AbstractState {
public:
    using AbstractState::AbstractState;

    AbstractState* checkTransitions() override;
    void update() override;
};

}  // namespace fuselo::legacy
