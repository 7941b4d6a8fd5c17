#pragma once

#include "engine/gameEngine/ai/state/S_AbstractAttackState.h"

namespace fuselo {

/// Holds the flag under the robot and attacks whoever comes in line. It runs without the action
/// timer: only the loss of the flag, danger or the end of an attack frees it.
class S_StateDefence : public S_AbstractAttackState {
public:
    using S_AbstractAttackState::S_AbstractAttackState;

    S_AbstractState* checkTransitions() override;
    void update() override;

private:
    bool holdsFlag() const;
    void attackEnemiesInLine();
};

}  // namespace fuselo
