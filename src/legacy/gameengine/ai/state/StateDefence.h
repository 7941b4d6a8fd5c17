#pragma once

#include "legacy/gameengine/ai/state/AbstractAttackState.h"

namespace fuselo::legacy {

/// Stands on a flag and attacks whoever is in line. It looks about once for each tick of its guard,
/// and again after an attack.
class StateDefence : public AbstractAttackState {
public:
    using AbstractAttackState::AbstractAttackState;

    AbstractState* checkTransitions() override;
    void update() override;
};

}  // namespace fuselo::legacy
