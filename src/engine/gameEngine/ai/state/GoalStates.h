#pragma once

#include "engine/gameEngine/ai/state/S_AbstractAttackState.h"

namespace fuselo {

/// Fetches a near prop of the kinds that the profile lists.
class S_StateGetItem : public S_AbstractAttackState {
public:
    using S_AbstractAttackState::S_AbstractAttackState;

    S_AbstractState* checkTransitions() override;
    void update() override;

    /// See `drawNearCells`.
    std::vector<Cell> filterProps(const std::vector<Cell>& cells, bool firstOnly = true);

private:
    void propEnd() { actionComplete = true; }
};

/// Wanders to a free cell in sight.
class S_StateFree : public S_AbstractAttackState {
public:
    using S_AbstractAttackState::S_AbstractAttackState;

    S_AbstractState* checkTransitions() override;
    void update() override;
    void onComplete() override { clearState(); }
};

/// Walks onto a near flag, whether or not that can be captured just now.
class S_StateFlag : public S_AbstractAttackState {
public:
    using S_AbstractAttackState::S_AbstractAttackState;

    S_AbstractState* checkTransitions() override;
    void update() override;
    void onComplete() override { actionComplete = true; }
    void onCancel() override { actionComplete = true; }

    std::optional<Cell> walkPosition;
};

}  // namespace fuselo
