#pragma once

#include "legacy/gameengine/ai/state/AbstractAttackState.h"

namespace fuselo::legacy {

/// An attack that lays its bomb only where it has seen a way out, and takes that way first.
class PlannedAttackState : public AbstractAttackState {
public:
    using AbstractAttackState::AbstractAttackState;

    /// Whether a bomb on the cell would leave a way out. The ways are kept for the flight.
    bool canPutBomb(Cell cell);

protected:
    /// Chooses `targetedPosition`, and answers whether an attack from there can be made safely.
    bool planAttack(const std::vector<Cell>& targets);

    std::optional<Cell> setEscapePos() override;
    void clearState() override;

private:
    std::vector<Cell> escapePosArr_;
};

/// Attacks the nearest robot in sight.
class StateAttack : public PlannedAttackState {
public:
    using PlannedAttackState::PlannedAttackState;

    AbstractState* checkTransitions() override;
    void update() override;
};

/// Breaks the nearest box.
class StateBox : public PlannedAttackState {
public:
    using PlannedAttackState::PlannedAttackState;

    AbstractState* checkTransitions() override;
    void update() override;
};

}  // namespace fuselo::legacy
