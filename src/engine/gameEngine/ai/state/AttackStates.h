#pragma once

#include "engine/gameEngine/ai/state/S_AbstractAttackState.h"

namespace fuselo {

/// Bombs or smashes a breakable box. The box is marked, so that no robot goes for it a second
/// time; only a cancelled attack takes the mark off again.
class S_StateBox : public S_AbstractAttackState {
public:
    using S_AbstractAttackState::S_AbstractAttackState;

    S_AbstractState* checkTransitions() override;
    void update() override;
    void onComplete() override { actionComplete = true; }
    void onCancel() override;

protected:
    void clearState() override;

private:
    void markBox(bool targeted);

    /// Kept apart from `aimBox`, which an attack on the way turns to an enemy.
    std::optional<Cell> boxCell_;
};

/// Goes for the enemy that is cheapest to reach.
class S_StateAttack : public S_AbstractAttackState {
public:
    using S_AbstractAttackState::S_AbstractAttackState;

    S_AbstractState* checkTransitions() override;
    void update() override;

protected:
    void clearState() override;
};

}  // namespace fuselo
